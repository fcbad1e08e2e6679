#pragma once

#include <string>
#include <string_view>

namespace localization {

enum class TextCase { CASE_NO, CASE_UP, CASE_LOW, CASE_UP_FIRST, CASE_UP_FIRST_ALL };

/// Which characters count as the first letter of a word.
enum class Initials {
    /// The game's rule: a to z, at the start or after any white space.
    AsciiAfterWhiteSpace,
    /// The publisher screens' rule: anything but a space, at the start or after a space.
    AnyAfterSpace,
};

/// The language's short code matters to Turkish, which keeps the dotted and the dotless i apart.
std::string applyCase(std::string_view text, TextCase mode, Initials initials, std::string_view shortCode);

}  // namespace localization
