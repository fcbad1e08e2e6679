/*
 * Keeps the list of languages, the current choice and two lists of text fields that are written
 * again when the choice changes. Labels hold a key and are looked up afresh; areas hold no text,
 * so theirs is read back from the field. Both end in fitText, with the settings recorded at the
 * field's first write. Languages have to be added before one is chosen.
 */
#include "localization/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/Runtime.h"
#include "engine/Text.h"

namespace localization {
namespace {

using engine::TextField;

constexpr std::string_view store = "localization";
constexpr std::string_view codeKey = "loc";
/// Two pairs of languages share a short code; the flag label tells them apart.
constexpr std::string_view flagKey = "flag";

// Points added to the size that fitting finds, so Swedish text ends two points below it.
constexpr std::pair<std::string_view, int> _langSizeAdditive[] = {{"SV", -2}, {"FR", -1}, {"PL", -1}};

int sizeAdditive(const LocLanguage* language) {
    for (const auto& [shortCode, points] : _langSizeAdditive) {
        if (language && language->shortCode == shortCode) return points;
    }
    return 0;
}

std::string saved(std::string_view key) {
    return engine::outside().stores.get(store, key).value_or("");
}

Fit firstFit(int maxLine, int size, double centreY, bool toCenter) {
    // A line count of 0 or less becomes 1.
    return {.maxLine = std::clamp(maxLine, 1, 999),
            .size = size,
            .centreY = toCenter ? std::optional(centreY) : std::nullopt};
}

double middle(const TextField& field) {
    return field.y() + field.height() / 2;
}

template <class Record>
void dropVanished(std::vector<Record>& list) {
    std::erase_if(list, [](const Record& record) { return !record.field; });
}

/// The record that the field already has, else the new one.
template <class Record>
const Record& enlist(std::vector<Record>& list, Record record) {
    dropVanished(list);
    for (const Record& listed : list) {
        if (listed.field.get() == record.field.get()) return listed;
    }
    // Growing the vector can move its records, so the returned reference is good only until the
    // next enlistment. The callers use it at once.
    return list.emplace_back(std::move(record));
}

}  // namespace

const LocLanguage& TextEngine::addLanguage(std::string_view fileLabel, std::string_view iconLabel,
                                           std::string_view shortCode, std::string_view longName) {
    // A missing file throws before the list grows, so the list stays as it was.
    return _arrLang.emplace_back(LocLanguage{std::string(languageFile(fileLabel)), std::string(iconLabel),
                                             std::string(shortCode), std::string(longName)});
}

void TextEngine::loadCookiesOrUseOSlangOrSetDefault() {
    changeLang(preferredLanguage());
}

const LocLanguage& TextEngine::preferredLanguage() const {
    const std::string savedCode = saved(codeKey);
    const std::string savedFlag = saved(flagKey);
    for (const LocLanguage& lang : _arrLang) {
        // Both values must match, as changeLang saves them together. Otherwise the search goes on
        // by code alone.
        if (lang.iconLabel == savedFlag && lang.shortCode == savedCode) return lang;
    }
    const std::string& wanted = savedCode.empty() ? engine::outside().device.language : savedCode;
    // Only the first two letters count: "pt-BR" becomes "PT".
    const std::string code = engine::toUpper(wanted.substr(0, 2));
    // Searched from the end, so of two languages with one code the later is taken.
    for (const LocLanguage& lang : std::views::reverse(_arrLang)) {
        if (lang.shortCode == code) return lang;
    }
    // Throws when no language was added.
    return _arrLang.at(0);
}

void TextEngine::changeLang(const LocLanguage& lang) {
    // Set before the redraw, which reads it for the case rules and the size correction. The
    // strings must be parsed before the redraw too, or labels would get the old language's text.
    _langNow = &lang;
    engine::outside().stores.set(store, codeKey, lang.shortCode);
    engine::outside().stores.set(store, flagKey, lang.iconLabel);
    parseAndFillDic(lang.strFile);
    redrawTextFieldsText();
    languageChanged(lang);
}

void TextEngine::locText(TextField& tf, std::string_view dicKey, int maxLine, TextCase toCase,
                         bool toCenter) {
    // Before the first choice nothing is written and the field is not recorded either, so a later
    // language change will not fill it.
    if (!_langNow) return;
    // The middle is cut to a whole number here, unlike in writeInArea: a field at y 10 with height
    // 25 gets 22, not 22.5.
    const Fit fit = firstFit(maxLine, startSize(tf, ownSize) + 1, std::trunc(middle(tf)), toCenter);
    write(enlist(_redrawList, Label{{&tf, fit}, std::string(dicKey), toCase}));
}

void TextEngine::writeInArea(TextField& tf, std::string_view str, int maxLine, int size, bool toCenter) {
    const Fit fit = firstFit(maxLine, startSize(tf, size), middle(tf), toCenter);
    write(enlist(_redrawListAreas, Area{&tf, fit}), str);
}

void TextEngine::redrawTextFieldsText() {
    dropVanished(_redrawList);
    for (const Label& label : _redrawList) write(label);
    redrawAreas();
}

void TextEngine::redrawAreas() {
    dropVanished(_redrawListAreas);
    // Text put into the field by other means is therefore kept and fitted.
    for (const Area& area : _redrawListAreas) write(area, area.field->text());
}

void TextEngine::removeTextFieldFromRedrawList(const TextField& tf) {
    // Labels are not touched: a field of locText goes on being rewritten.
    std::erase_if(_redrawListAreas, [&](const Area& area) { return area.field.get() == &tf; });
}

std::string TextEngine::inCase(std::string_view text, TextCase mode) const {
    return applyCase(text, mode, initials_, _langNow ? _langNow->shortCode : "");
}

void TextEngine::write(const Label& label) {
    const std::string text = getTxt(label.key);
    // A text missing in the reserve too shows as its key between exclamation marks. The case mode
    // applies to that as well, so CASE_LOW gives "!!!ids_tr_play!!!".
    write(label, inCase(text.empty() ? "!!!" + label.key + "!!!" : text, label.toCase));
}

void TextEngine::write(const Area& area, std::string_view text) {
    // A copy, so the correction for one language does not stay in the record for the next.
    Fit fit = area.fit;
    fit.sizeAdditive = sizeAdditive(_langNow);
    fitText(*area.field, text, fit);
}

}  // namespace localization
