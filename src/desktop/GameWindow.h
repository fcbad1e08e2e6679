#pragma once

#include <QTimer>
#include <QWidget>

#include "desktop/PointerInput.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace desktop {

/// Shows a game, keeps its time and gives it the player's input.
class GameWindow final : public QWidget {
public:
    explicit GameWindow(engine::Runtime& game);

    /// Runs once, when the first picture is on the screen: the place for whatever is slow to start.
    std::function<void()> afterFirstPicture;

private:
    using Clock = std::chrono::steady_clock;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void focusChanged();
    void tick();
    void refresh();

    engine::Runtime& game_;
    std::optional<engine::Screen> screen_;
    PointerInput pointer_;
    QTimer frameTimer_;
    QTimer refreshTimer_;
    Clock::time_point nextFrame_ = Clock::now();
    bool active_ = false;
};

}  // namespace desktop
