#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The bytes of a file built into the program, by its path under assets/: "lang/EN.txt".
std::optional<std::string_view> asset(std::string_view path);

/// The paths of all built-in files below a folder.
std::vector<std::string> assetsIn(std::string_view folder);

}  // namespace engine
