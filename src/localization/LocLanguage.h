#pragma once

#include <string>

namespace localization {

struct LocLanguage {
    /// The whole language file.
    std::string strFile;
    /// Names its flag, and is the one field that no two languages share.
    std::string iconLabel;
    /// Two upper-case letters, compared with the saved or the device's code.
    std::string shortCode;
    /// What its speakers call it.
    std::string longName;
};

}  // namespace localization
