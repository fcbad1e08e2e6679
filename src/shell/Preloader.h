#pragma once

#include "engine/Clip.h"
#include "engine/Timers.h"
#include "shell/Presence.h"

namespace shell {

/// Fills the bar once consent is settled, then lets the root play on as soon as the player is there.
class Preloader final : public engine::Tracked {
public:
    Preloader(engine::Clip& root, Presence& presence) : root_(root), presence_(presence) {}

    static void place(engine::Timeline& root);

    void start();

private:
    void progressing();
    void doLoadGame();

    engine::Clip& root_;
    Presence& presence_;
    int frameLoaded_ = 0;
    engine::TimerId intervalWaitLoadGame_ = 0;
};

}  // namespace shell
