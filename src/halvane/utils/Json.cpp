#include "halvane/utils/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace halvane::utils {

Json parse(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

const Json& member(const Json& object, const char* name) {
    static const Json none;
    const auto found = object.find(name);
    return found == object.end() ? none : *found;
}

std::string text(const Json& object, const char* name) {
    const Json& value = member(object, name);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

std::optional<int> wholeNumber(const Json& object, const char* name) {
    if (const Json& value = member(object, name); value.is_boolean()) return value.get<bool>() ? 1 : 0;
    const std::string written = text(object, name);
    const char* const end = written.data() + written.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(written.data(), end, number);
    const bool usable =
        error == std::errc() && stop == end && std::abs(number) <= std::numeric_limits<int>::max();
    return usable ? std::optional(static_cast<int>(number)) : std::nullopt;
}

}  // namespace halvane::utils
