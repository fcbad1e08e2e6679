/*
 * Names the colours with which the props dye their pictures, as constants written red, green,
 * blue, so that drawings made in different places match.
 */
#pragma once

#include <array>

#include "engine/Color.h"

namespace props::palette {

inline constexpr engine::Color pink = 0xF2588F;
inline constexpr engine::Color red = 0xFF6B6B;
inline constexpr engine::Color orange = 0xFF9F45;
inline constexpr engine::Color yellow = 0xFFD84D;
inline constexpr engine::Color green = 0x6CCB5F;
inline constexpr engine::Color blue = 0x4DB8E6;
inline constexpr engine::Color indigo = 0x6F7FE0;
inline constexpr engine::Color violet = 0xA98BEA;
inline constexpr engine::Color white = 0xFFFFFF;
inline constexpr engine::Color cream = 0xFFFDF7;
inline constexpr engine::Color butter = 0xFFE58A;
inline constexpr engine::Color batter = 0xF9D584;
inline constexpr engine::Color chocolate = 0x8B5234;
inline constexpr engine::Color wood = 0xF3CD9B;

// Runs in order from red to violet. Whoever cycles through it by its size takes in an added colour
// too.
inline constexpr std::array rainbow{red, orange, yellow, green, blue, indigo, violet};

}  // namespace props::palette
