#pragma once

#include <cmath>

#include <nlohmann/json.hpp>

#include "privacy/language/Value.h"

namespace privacy {

/// JSON has no NaN and no infinity; their texts convert back.
inline nlohmann::json toJson(const Value& value) {
    if (value.null()) return nullptr;
    if (value.is<bool>()) return value.truth();
    if (value.is<double>() && std::isfinite(value.number())) return value.number();
    return value.text();
}

/// Lists and objects count as null.
inline Value fromJson(const nlohmann::json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    return nullptr;
}

}  // namespace privacy
