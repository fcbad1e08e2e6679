#pragma once

#include <string>
#include <string_view>

namespace privacy {

// The files of the consent system's own folder.

/// Empty when the file is missing or damaged.
std::string readTextFile(const std::string& name);
/// A text that is too long for the format is not written.
void writeTextFile(const std::string& name, std::string_view text);

}  // namespace privacy
