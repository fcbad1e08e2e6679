/*
 * Keeps values under keys whose prefix decides their type, and writes them out as a query or as
 * JSON. `setVal` converts on the way in and `getVal` again on the way out, because `setDirectly`
 * and `fromStored` put values in unconverted. Null passes through the conversion as null, so an
 * unset key reads as null if it has a type and as missing if it has none.
 */
#include "privacy/language/ValueTable.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "privacy/language/JsonValue.h"

namespace privacy {
namespace {

/// Nothing for a key without a type.
std::optional<Value> asTypeOf(std::string_view key, const Value& value) {
    const auto unlessNull = [&](Value converted) { return value.null() ? nullptr : converted; };
    if (key.starts_with("bol_")) return unlessNull(value.truth());
    if (key.starts_with("str_")) return unlessNull(value.text());
    if (key.starts_with("num_")) return unlessNull(value.number());
    if (key.starts_with("int_")) return unlessNull(value.integer());
    return std::nullopt;
}

// True for null and for the text "null". A missing value is left out, although its `text` is
// "null" too.
bool spellsNull(const Value& value) {
    return !value.missing() && value.text() == "null";
}

}  // namespace

Value ValueTable::getVal(const std::string& key) const {
    const Value stored = dicVal.contains(key) ? dicVal.at(key) : Value();
    if (const auto typed = asTypeOf(key, stored)) return *typed;
    if (!spellsNull(stored)) return stored;
    engine::log("\t[GET NULL]: 1111111");
    return nullptr;
}

void ValueTable::setVal(const std::string& key, const Value& value) {
    if (spellsNull(value)) engine::log("\t[SET NULL]: 2222222");
    // The text "null" is stored as a real null, and a key without a known prefix drops the value.
    if (const auto typed = asTypeOf(key, spellsNull(value) ? nullptr : value)) dicVal[key] = *typed;
}

std::string ValueTable::query() const {
    std::string pairs;
    for (const auto& [key, value] : dicVal) {
        if (key == "int_from_menu") continue;
        if (!pairs.empty()) pairs += '&';
        pairs += engine::percentEncode(key) + '=' + engine::percentEncode(value.text());
    }
    return pairs;
}

std::string ValueTable::toStored() const {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : dicVal) object[key] = toJson(value);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ValueTable ValueTable::fromStored(std::string_view text) {
    ValueTable table;
    const auto object = nlohmann::json::parse(text, nullptr, false);
    // Without exceptions, bad input parses to a discarded value, which is no object either.
    if (!object.is_object()) return table;
    for (const auto& [key, value] : object.items()) table.dicVal[key] = fromJson(value);
    return table;
}

}  // namespace privacy
