#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// All texts are UTF-8.

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
std::size_t utf16Length(std::string_view text);
std::vector<std::string_view> codePoints(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

/// Escapes every byte but letters, digits, "-._~" and those in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});

/// The form of a text in a file: a 16-bit big-endian byte count, then the bytes. Nothing when it is too long.
std::optional<std::string> toLengthPrefixed(std::string_view text);
/// Nothing when the bytes are cut short.
std::optional<std::string> fromLengthPrefixed(std::string_view bytes);

/// A family member's name: `numbered("item", 12)` is "item12".
std::string numbered(std::string_view prefix, int number);
/// The digits that end a name; 0 when there are none.
int numberOf(std::string_view name);

}  // namespace engine
