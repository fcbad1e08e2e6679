#pragma once

namespace shell::frames {

// Where the screens lie on the main timeline.
inline constexpr int startUp = 1;
inline constexpr int playPage = 2;
inline constexpr int menu = 3;
inline constexpr int dispatch = 4;
inline constexpr int stepGame = 5;
inline constexpr int firstOfRecipeA = 6;
inline constexpr int lastOfRecipeA = 30;
inline constexpr int lastOfRecipeB = 56;

}  // namespace shell::frames
