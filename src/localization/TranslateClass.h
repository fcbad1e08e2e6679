#pragma once

#include "localization/Localization.h"
#include "localization/TextKeys.h"

namespace localization {

/// The game's string table. Once it is made, a language is current and its strings are loaded:
/// `LOC.locText(field, LOC.IDS_TR_PLAY, 5, LOC.CASE_UP)`.
class TranslateClass final : public Localization, public TextKeys {
public:
    TranslateClass();

    /// The running game's table, made at first use.
    static TranslateClass& instance();
};

}  // namespace localization
