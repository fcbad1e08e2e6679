/*
 * Lets a scripted player go through the game and records its pointer input, with the frames
 * between inputs, as text that a replay can follow.
 */
#include "bench/Script.h"

#include <iomanip>
#include <ostream>
#include <utility>

#include "players/GamePlayer.h"

namespace bench {

void writeScript(std::ostream& out, int rounds) {
    players::GamePlayer player;
    long written = 0;
    // Writes the frames passed since the last call: at frame 130 after 100 it gives "tick 30", and
    // with none passed, nothing.
    const auto catchUp = [&] {
        const long frames = player.runtime().frame() - std::exchange(written, player.runtime().frame());
        if (frames > 0) out << "tick " << frames << '\n';
    };
    player.stage().observer = [&](std::string_view type, engine::Point point) {
        catchUp();
        // 17 digits bring a double back exactly.
        out << type << ' ' << std::setprecision(17) << point.x << ' ' << point.y << '\n';
    };

    player.startAtMenu();
    for (int round = 0; round < rounds; ++round) {
        for (int mode = 1; mode <= 3; ++mode) {
            player.playMode(mode);
            player.tick(engine::frameRate * 3);
            player.leaveMode(mode);
        }
        catchUp();
        out << '\n';
    }
}

}  // namespace bench
