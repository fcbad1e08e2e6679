#pragma once

#include "localization/TextEngine.h"

namespace halvane::localization {

/// The SDK's own string table. It has no chooser, and follows the language that the game has saved.
class LocHALVANE final : public ::localization::TextEngine {
public:
    static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";
    static constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
    static constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";

    LocHALVANE();

    /// The running game's table, made at first use.
    static LocHALVANE& INS();

    /// As all the SDK's labels are written: on one line, in capitals.
    void writeLabel(engine::TextField& field, std::string_view key) { locText(field, key, 1, CASE_UP); }
};

}  // namespace halvane::localization
