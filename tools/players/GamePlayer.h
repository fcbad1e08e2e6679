#pragma once

#include "players/RecipePlayer.h"
#include "players/StepPlayer.h"

namespace players {

/// Plays any of the three modes, and from one to the next.
class GamePlayer final : public RecipePlayer, public StepPlayer {
public:
    explicit GamePlayer(const headless::Options& options = {}) : Player(options) {}

    /// From the menu to the end screen of mode 1, 2 or 3.
    void playMode(int mode);
    /// From the end screen of that mode back to the menu.
    void leaveMode(int mode);
};

}  // namespace players
