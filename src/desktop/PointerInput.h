#pragma once

#include <QSizeF>
#include <QTimer>
#include <optional>

#include "engine/Stage.h"

class QTouchEvent;

namespace desktop {

/// Turns the mouse and the first finger into the stage's one pointer.
class PointerInput {
public:
    /// `changed` is called whenever the game has been given input.
    PointerInput(engine::Stage& stage, std::function<void()> changed);

    /// Returns whether it was an event of the mouse or the touch screen.
    bool handle(QEvent& event, QSizeF windowSize);

private:
    void touch(QTouchEvent& event);
    void move(QPointF position);
    void sendMove();
    void press(QPointF position);
    void release(QPointF position);
    engine::Point toStage(QPointF position) const;

    engine::Stage& stage_;
    std::function<void()> changed_;
    QSizeF windowSize_;
    std::optional<int> finger_;
    std::optional<engine::Point> waitingMove_;
    QTimer movePause_;
};

}  // namespace desktop
