#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace halvane::utils {

// Reading JSON that others wrote. Nothing here throws, whatever is missing or of the wrong type.

using Json = nlohmann::json;

/// What is not JSON gives a value that has no members.
Json parse(std::string_view text);

/// Null when there is none.
const Json& member(const Json& object, const char* name);

/// A text as it is, a number as it is written, and anything else as "".
std::string text(const Json& object, const char* name);

/// A number, or a text that is one, cut toward zero. Nothing when an int cannot hold it.
std::optional<int> wholeNumber(const Json& object, const char* name);

}  // namespace halvane::utils
