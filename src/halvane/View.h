#pragma once

#include <deque>

#include "halvane/McMoreGamesAppBtn.h"
#include "halvane/RowRing.h"
#include "halvane/ScrollGesture.h"

namespace halvane {

/// The more-games screen, the stage's child `moreGames` while it is open. It reopens where it was left.
class View : public engine::Tracked {
public:
    using OnClick = engine::Handler<const GameInfo&>;

    /// The games must outlive the view.
    View(const std::deque<GameInfo>& games, OnClick onClick);

    /// To be called whenever the games have changed.
    void redraw();

    void show();
    /// Closes it with `MOREAPPS_DISMISSED`, and tells whether it was open.
    bool dismiss();
    bool visible() const { return skin_->onStage(); }

private:
    using Row = McMoreGamesAppBtn;

    void addRow(int number);
    void armArrow(std::string_view name, int direction);
    void drawRow(int number);
    void releaseOn(Row& row, engine::Event& event);
    void update();
    void showArrows();
    const GameInfo* getGameInfo(int index) const { return index < count() ? &games_[index] : nullptr; }
    int count() const { return static_cast<int>(games_.size()); }

    const std::deque<GameInfo>& games_;
    OnClick onClick_;
    std::shared_ptr<engine::Clip> skin_;
    engine::Node& container_;
    std::vector<Row*> rows_;
    const Row* pressedLast_ = nullptr;
    RowRing ring_;
    ScrollGesture gesture_;
    int spinnerFrame_ = 1;
};

}  // namespace halvane
