#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace localization {

/// The text of the built-in language file with this label ("EN", "halvane/EN"), less its byte-order mark.
/// Throws when there is no such file.
std::string_view languageFile(std::string_view label);

void logError(std::string_view message);

/// The strings of one language file, by key.
class LocalizationDictionary {
public:
    virtual ~LocalizationDictionary() = default;

    /// An absent or empty text is logged and sought in the reserve; empty when that has none either.
    std::string getTxt(std::string_view key) const;

protected:
    /// Replaces all strings by those of the text: lines of key=value, a backslash for a line break.
    void parseAndFillDic(std::string_view text);
    void reserveDictionary(std::string_view fileLabel);

private:
    void readLine(std::string_view line, int number);

    std::map<std::string, std::string, std::less<>> _dic;
    std::unique_ptr<LocalizationDictionary> _reserveDictionary;
};

}  // namespace localization
