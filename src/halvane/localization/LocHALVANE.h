#pragma once

#include "halvane/localization/LocalizationHal.h"

namespace halvane::localization {

/// The SDK's own string table.
class LocHALVANE final : public LocalizationHal {
public:
    static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";
    static constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
    static constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";

    LocHALVANE();

    /// The running game's table, made at first use.
    static LocHALVANE& INS();
};

}  // namespace halvane::localization
