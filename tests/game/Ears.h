#pragma once

#include <map>

#include "players/Player.h"

namespace game {

/// Keeps track of what is sounding. It uses up the player's happenings, which would grow without end.
class Ears {
public:
    explicit Ears(players::Player& player) : player_(player) {}

    /// Throws when the music plays twice over or against its toggle, or an effect of an earlier place goes on
    /// and on.
    void listen();

private:
    struct Voice {
        std::string sound;
        std::string place;
        long since;
    };

    players::Player& player_;
    std::map<engine::Channel, Voice> voices_;
    engine::Channel latest_ = 0;
};

}  // namespace game
