#pragma once

#include <string>

namespace server {

/// A file of tools/server/samples, by its path there. Throws if there is none.
std::string sample(const std::string& path);

}  // namespace server
