/*
 * Describes colours and colour effects as plain values that can be compared, and derives a whole
 * dye from one base colour.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// 0xRRGGBB.
using Color = std::uint32_t;

// Blends each channel apart and rounds to the nearest value: black to white at 0.75 gives 191.25,
// so 0xBF in each channel. The share must lie between 0 and 1, or a channel could spill into its
// neighbours.
constexpr Color mix(Color from, Color to, double share) {
    Color result = 0;
    for (int shift : {0, 8, 16}) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        result |= static_cast<Color>(a + (b - a) * share + 0.5) << shift;
    }
    return result;
}

/// The five shades that replace the five teals of a dyeable picture (docs/art.md).
struct Dye {
    Color pale, light, base, shade, outline;

    static constexpr Dye of(Color base) {
        constexpr Color warmDark = 0x46141E;
        return {mix(base, 0xFFFFFF, 0.75), mix(base, 0xFFFFFF, 0.35), base, mix(base, warmDark, 0.16),
                mix(base, warmDark, 0.42)};
    }

    auto operator<=>(const Dye&) const = default;
};

/// Each channel becomes channel * multiplier + offset.
struct ColorTransform {
    // The defaults change nothing, which lets Bitmap::draw skip the work for a default transform.
    double red = 1, green = 1, blue = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0;

    bool operator==(const ColorTransform&) const = default;
};

struct Glow {
    Color color = 0xFFFFFF;
    double radius = 10;
    double strength = 2;

    bool operator==(const Glow&) const = default;
};

}  // namespace engine
