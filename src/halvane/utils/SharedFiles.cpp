#include "halvane/utils/SharedFiles.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Text.h"

namespace halvane::utils {

using engine::outside;

bool canWriteDocuments(std::string_view folderName) {
    return outside().files.write(platform::Folder::Documents, std::string(folderName) + "/support.tss", "");
}

std::string readText(platform::Folder folder, std::string_view path) {
    return engine::fromLengthPrefixed(outside().files.read(folder, path).value_or("")).value_or("");
}

void writeText(platform::Folder folder, std::string_view path, std::string_view text) {
    if (const auto bytes = engine::toLengthPrefixed(text)) outside().files.write(folder, path, *bytes);
}

std::string commaJoined(const std::vector<std::string>& entries) {
    std::string joined;
    for (const std::string& entry : entries) joined += (&entry == &entries.front() ? "" : ",") + entry;
    return joined;
}

bool addOnce(std::vector<std::string>& list, const std::string& entry) {
    if (std::ranges::find(list, entry) != list.end()) return false;
    list.push_back(entry);
    return true;
}

}  // namespace halvane::utils
