/*
 * Reads a store's file at the first access and answers from memory after that; a change writes the
 * whole store back. Edits made to the file meanwhile are not seen, and the next write replaces
 * them.
 */
#include "desktop/JsonStores.h"

#include <nlohmann/json.hpp>

namespace desktop {
namespace {

constexpr auto folder = platform::Folder::ApplicationStorage;

std::string pathOf(std::string_view store) {
    return "stores/" + std::string(store) + ".json";
}

}  // namespace

JsonStores::Table& JsonStores::table(std::string_view store) {
    const auto [entry, isNew] = tables_.try_emplace(std::string(store));
    if (!isNew) return entry->second;

    // A missing or malformed file gives a discarded value instead of an exception, and the store
    // starts empty.
    const auto json = nlohmann::json::parse(files_.read(folder, pathOf(store)).value_or(""), nullptr, false);
    if (!json.is_object()) return entry->second;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) entry->second[key] = value.get<std::string>();
    }
    return entry->second;
}

std::optional<std::string> JsonStores::get(std::string_view store, std::string_view key) {
    const Table& values = table(store);
    const auto entry = values.find(std::string(key));
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

void JsonStores::set(std::string_view store, std::string_view key, std::string_view value) {
    // An unchanged value costs no write. A missing key equals no text, so a first empty one is
    // still stored.
    if (get(store, key) == value) return;
    Table& values = table(store);
    values[std::string(key)] = value;
    // Bytes that are not valid UTF-8 are replaced in the file; dump would otherwise throw.
    files_.write(folder, pathOf(store),
                 nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace desktop
