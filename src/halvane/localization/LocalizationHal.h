#pragma once

#include "engine/Clip.h"
#include "localization/TextEngine.h"

namespace halvane::localization {

/// The SDK's text engine. It has no chooser, and follows the language that the game has saved.
class LocalizationHal : public ::localization::TextEngine {
public:
    /// As all the SDK's labels are written: on one line, in capitals.
    void writeLabel(engine::TextField& field, std::string_view key) { locText(field, key, 1, CASE_UP); }

    /// Makes a clip a button that shows its second frame while it is pointed at.
    static void mcToBtn(engine::Clip& clip);

    /// Runs after every choice of language, when all texts have been rewritten.
    engine::Callback changeLangEvent;

protected:
    LocalizationHal() : TextEngine(::localization::Initials::AnyAfterSpace) {}

private:
    void languageChanged(const ::localization::LocLanguage&) override { changeLangEvent(); }
};

}  // namespace halvane::localization
