#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace halvane::utils {

// The files that the publisher's games keep for each other.

/// Finds out by leaving an empty file in this folder of the documents folder.
bool canWriteDocuments(std::string_view folderName);

/// Empty when the file is missing or damaged.
std::string readText(platform::Folder folder, std::string_view path);
/// A text that is too long, or a file that cannot be written, is skipped.
void writeText(platform::Folder folder, std::string_view path, std::string_view text);

std::string commaJoined(const std::vector<std::string>& entries);
/// Appends the entry unless the list has it, and tells whether it did.
bool addOnce(std::vector<std::string>& list, const std::string& entry);

}  // namespace halvane::utils
