/*
 * Fills the game's string table from a fixed list of languages and then chooses the current one.
 */
#include "localization/TranslateClass.h"

#include "engine/Runtime.h"

namespace localization {
namespace {

// The three codes of a row are independent: the row with "ARA", "ar" and "AR" reads lang/ARA.txt,
// shows the flag "ar" and is matched by the code "AR".
struct Entry {
    std::string_view fileLabel, iconLabel, shortCode, longName;
};

/// The order counts: the first is the default, and of two with one short code the device gets the later.
constexpr Entry languages[] = {
    {"EN", "en_us", "EN", "English"},   {"DA", "da", "DA", "Dansk"},         {"DE", "de", "DE", "Deutsch"},
    {"UK", "en_uk", "EN", "English"},   {"ES", "es", "ES", "Español"},       {"AR", "es_ar", "AR", "Español"},
    {"MX", "es_mx", "MX", "Español"},   {"FR", "fr", "FR", "Français"},      {"IT", "it", "IT", "Italiano"},
    {"PL", "pl", "PL", "Język polski"}, {"HU", "hu", "HU", "Magyar"},        {"NL", "nl", "NL", "Nederlands"},
    {"NB", "nb", "NB", "Norsk bokmål"}, {"BR", "br", "BR", "Português"},     {"PT", "pt", "PT", "Português"},
    {"RU", "ru", "RU", "Pусский"},      {"SV", "sv", "SV", "Svenska"},       {"FI", "fi", "FI", "Suomi"},
    {"TR", "tr", "TR", "Türkçe"},       {"MS", "ms", "MS", "Bahasa Melayu"}, {"ZH", "zh", "ZH", "中文"},
    {"JA", "ja", "JA", "日本語"},       {"KO", "ko", "KO", "한국어"},        {"ARA", "ar", "AR", "العربية"},
    {"TH", "th", "TH", "ไทย"},          {"HI", "hi", "HI", "हिन्दी, हिंदी"},
};

}  // namespace

TranslateClass::TranslateClass() {
    // All languages must be in before the choice below, which searches the list and falls back on
    // its first entry. Every file is loaded here, so a single missing one makes construction
    // throw.
    for (const Entry& entry : languages) {
        addLanguage(entry.fileLabel, entry.iconLabel, entry.shortCode, entry.longName);
    }
    loadCookiesOrUseOSlangOrSetDefault();
}

TranslateClass& TranslateClass::instance() {
    return engine::instanceOf<TranslateClass>();
}

}  // namespace localization
