#pragma once

#include "engine/Clip.h"
#include "halvane/GameInfo.h"

namespace halvane {

/// One row of the more-games list, drawn in stage units with its top at the origin.
class McMoreGamesAppBtn : public engine::Clip {
public:
    static constexpr int spinnerFrames = 19;

    McMoreGamesAppBtn();

    /// Without a game the row is hidden. The game must outlive the row's use.
    void draw(int entry, const GameInfo* game);
    void turnSpinnerTo(int frame);

    int entry() const { return entry_; }
    const GameInfo* game() const { return game_; }

private:
    void drawIcon();

    int entry_ = 0;
    const GameInfo* game_ = nullptr;
};

}  // namespace halvane
