#include "server/Samples.h"

#include <map>

namespace server {

std::string sample(const std::string& path) {
    using namespace std::string_literals;
    static const std::map<std::string, std::string> files = {
#include "samples.inc"
    };
    return files.at(path);
}

}  // namespace server
