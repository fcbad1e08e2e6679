#pragma once

#include <optional>
#include <string_view>

#include "engine/TextField.h"

namespace localization {

/// As a size: the one that the field has now.
inline constexpr int ownSize = -1;

struct Fit {
    int maxLine = 1;
    /// The first size tried.
    int size = ownSize;
    /// Added to the size that was found.
    int sizeAdditive = 0;
    /// Where the middle of the text goes, in the field's parent. Without it the field stays where it is.
    std::optional<double> centreY;
};

/// Writes the text in bold, broken at spaces, and shrinks it a point at a time until it fits the field's box.
/// What does not fit in 100 tries is left unbroken. Remembers nothing: see `TextEngine` for that.
void fitText(engine::TextField& field, std::string_view text, const Fit& fit);

/// `size`, or what `ownSize` stands for in this field.
int startSize(const engine::TextField& field, int size);

}  // namespace localization
