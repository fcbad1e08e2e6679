#include "halvane/utils/StorageInstalledGames.h"

#include <ranges>

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "halvane/utils/SharedFiles.h"

namespace halvane::utils {
namespace {

using platform::Folder;

constexpr std::string_view listName = "halvaneinstalledList";
constexpr std::string_view listFile = "halvaneinstalledList/installedGames.str";
constexpr std::string_view listField = "list";
constexpr std::size_t shortestKey = 3;

std::vector<Folder> usableFolders() {
    if (!canWriteDocuments(listName)) return {Folder::ApplicationStorage};
    return {Folder::ApplicationStorage, Folder::Documents, Folder::User};
}

}  // namespace

StorageInstalledGames::StorageInstalledGames(const std::string& gameKey) {
    const std::vector<Folder> folders = usableFolders();
    platform::Stores& stores = engine::outside().stores;
    for (const Folder folder : folders) take(readText(folder, listFile));
    take(stores.get(listName, listField).value_or(""));

    if (!addOnce(games_, gameKey)) return;
    for (const Folder folder : folders) writeText(folder, listFile, istalledGames());
    stores.set(listName, listField, istalledGames());
}

std::string StorageInstalledGames::istalledGames() const {
    return commaJoined(games_);
}

void StorageInstalledGames::take(const std::string& list) {
    const std::vector<std::string> entries = engine::split(list, ',');
    for (const std::string& entry : std::views::reverse(entries)) {
        if (engine::utf16Length(entry) >= shortestKey) addOnce(games_, entry);
    }
}

}  // namespace halvane::utils
