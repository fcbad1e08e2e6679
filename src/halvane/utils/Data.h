#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Runtime.h"

namespace halvane::utils {

/// The SDK's local store. An empty text stands for none.
struct Data {
    static constexpr std::string_view store = "HalVane_data";

    static void save(std::string_view name, const std::optional<std::string>& value) {
        engine::outside().stores.set(store, name, value.value_or(""));
    }

    static std::optional<std::string> load(std::string_view name) {
        const auto value = engine::outside().stores.get(store, name);
        return value == "" ? std::nullopt : value;
    }
};

}  // namespace halvane::utils
