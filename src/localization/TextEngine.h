#pragma once

#include <deque>
#include <vector>

#include "localization/Fitting.h"
#include "localization/LocLanguage.h"
#include "localization/LocalizationDictionary.h"
#include "localization/TextCase.h"

namespace localization {

/// What the game's string table and the publisher screens' have in common: a list of languages, the saved
/// choice among them, and the text fields to write again when it changes.
///
/// A field's settings, its key among them, are fixed by its first write; later ones cannot make it drift.
class TextEngine : public LocalizationDictionary, public engine::Tracked {
public:
    using enum TextCase;

    /// Changes to the saved language, else the device's, else the first of the list.
    void loadCookiesOrUseOSlangOrSetDefault();
    /// Null until the first choice.
    const LocLanguage* language() const { return _langNow; }

    /// Fits the text of a key into the field, now and after every change of language. The first size tried is
    /// one above the field's own.
    void locText(engine::TextField& tf, std::string_view dicKey, int maxLine = 3, TextCase toCase = CASE_NO,
                 bool toCenter = true);
    /// Fits any text into the field, and fits it again after every change of language.
    void writeInArea(engine::TextField& tf, std::string_view str, int maxLine = 1, int size = ownSize,
                     bool toCenter = true);

    /// Rewrites the fields of `locText`, then `redrawAreas`.
    void redrawTextFieldsText();
    /// Refits the fields of `writeInArea`.
    void redrawAreas();
    /// Forgets a field of `writeInArea`, and its settings with it.
    void removeTextFieldFromRedrawList(const engine::TextField& tf);

    /// The text in a case mode, by the rules of this table and its current language.
    std::string inCase(std::string_view text, TextCase mode) const;

protected:
    explicit TextEngine(Initials initials) : initials_(initials) {}

    const LocLanguage& addLanguage(std::string_view fileLabel, std::string_view iconLabel,
                                   std::string_view shortCode, std::string_view longName);
    /// Saves the choice, reads the strings, rewrites every field, then calls `languageChanged`.
    void changeLang(const LocLanguage& lang);
    virtual void languageChanged(const LocLanguage&) {}

private:
    struct Area {
        engine::Weak<engine::TextField> field;
        Fit fit;
    };

    struct Label : Area {
        std::string key;
        TextCase toCase;
    };

    const LocLanguage& preferredLanguage() const;
    void write(const Label& label);
    void write(const Area& area, std::string_view text);

    Initials initials_;
    /// A deque, because the chooser's buttons and `_langNow` point into it while it grows.
    std::deque<LocLanguage> _arrLang;
    const LocLanguage* _langNow = nullptr;
    std::vector<Label> _redrawList;
    std::vector<Area> _redrawListAreas;
};

}  // namespace localization
