#pragma once

#include "engine/Clip.h"
#include "recipes/Host.h"

namespace shell {

class GameMain;

/// The celebration over a finished cake, and the ways on from it.
class EndScreen final : public engine::Tracked {
public:
    explicit EndScreen(GameMain& game) : game_(game) {}

    static void place(engine::Timeline& root);

    /// What every mode does at its end.
    void celebrate();
    /// The same, and slides the recipes' buttons in.
    void pla_ag_fun(recipes::Recipe recipe);
    /// Leaves for the play page.
    void play_gain_fun();

private:
    void another_game_func();
    void screen_fun();
    void visib_fun();
    void stopCelebrating();

    GameMain& game_;
};

}  // namespace shell
