#pragma once

#include <string>

namespace privacy {

/// What the consent server is told about where the game runs.
struct PlatformPrivacy {
    PlatformPrivacy();

    std::string platformOS;
    std::string applicationID;
    bool mobile;
};

}  // namespace privacy
