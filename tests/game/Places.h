#pragma once

#include <string>
#include <vector>

namespace game {

inline constexpr std::string_view endScreen = "end screen";

/// Where the game is: "start-up", "play_page", "level_select", "level7", "step3" or `endScreen`.
std::string place();

/// Throws when the game is somewhere else.
void expectPlace(std::string_view due);

/// Those of mode 1, 2 or 3 in the order of play, without the end screen.
std::vector<std::string> placesOf(int mode);

/// For the names of tests.
std::string nameOfMode(int mode);

}  // namespace game
