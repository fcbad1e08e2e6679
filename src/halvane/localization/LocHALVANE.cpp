#include "halvane/localization/LocHALVANE.h"

#include "engine/Runtime.h"

namespace halvane::localization {
namespace {

struct Language {
    const char *file, *iconLabel, *shortCode, *longName;
};

/// The first is the default and the reserve. Without a saved flag label, the later of two with one code wins.
constexpr Language languages[] = {
    {"EN", "en_us", "EN", "english"},   {"UK", "en_uk", "EN", "english"},
    {"RU", "ru", "RU", "русский"},      {"FR", "fr", "FR", "français"},
    {"AR", "es_ar", "AR", "español"},   {"MX", "es_mx", "MX", "español"},
    {"BR", "br", "BR", "português"},    {"PT", "pt", "PT", "português"},
    {"NL", "nl", "NL", "nederlands"},   {"ZH", "zh", "ZH", "中文"},
    {"DE", "de", "DE", "deutsch"},      {"ES", "es", "ES", "español"},
    {"IT", "it", "IT", "italiano"},     {"JA", "ja", "JA", "日本語"},
    {"PL", "pl", "PL", "język polsk"},  {"SV", "sv", "SV", "svenska"},
    {"TR", "tr", "TR", "türkçe"},       {"KO", "ko", "KO", "한국어"},
    {"ARA", "ar", "AR", "العربية"},     {"MS", "ms", "MS", "bahasa Melayu"},
    {"TH", "th", "TH", "ไทย"},          {"DA", "da", "DA", "dansk"},
    {"FI", "fi", "FI", "suomi"},        {"HU", "hu", "HU", "magyar"},
    {"NB", "nb", "NB", "norsk bokmål"}, {"HI", "hi", "HI", "हिन्दी, हिंदी"},
    {"CS", "cs", "CS", "čeština"},
};

std::string fileLabel(const Language& language) {
    return std::string("halvane/") + language.file;
}

}  // namespace

LocHALVANE::LocHALVANE() {
    for (const Language& language : languages) {
        addLanguage(fileLabel(language), language.iconLabel, language.shortCode, language.longName);
    }
    loadCookiesOrUseOSlangOrSetDefault();
    reserveDictionary(fileLabel(languages[0]));
}

LocHALVANE& LocHALVANE::INS() {
    return engine::instanceOf<LocHALVANE>();
}

}  // namespace halvane::localization
