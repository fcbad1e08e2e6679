#pragma once

#include <string>

namespace platform {

struct Device {
    /// Two letters, for some languages followed by a region: "en", "zh-CN".
    std::string language = "en";
    std::string os = "Linux";
    std::string manufacturer = "Linux desktop";
    /// Begins with three letters that name the operating system.
    std::string runtimeVersion = "LNX 1,0,0,0";
    bool mobile = false;
    int screenWidth = 1280;
    int screenHeight = 768;
    int screenDpi = 96;
};

}  // namespace platform
