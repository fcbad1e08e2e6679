/*
 * Reads a built-in language file into a map from key to text and answers lookups from that map. A
 * lookup that finds nothing there is logged and passed to an optional reserve dictionary, which is
 * filled from a file of its own. Refilling the map leaves the reserve as it was.
 */
#include "localization/LocalizationDictionary.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace localization {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// In UTF-16 units, a trailing carriage return included: "A=bc" has four and is skipped, "A=bcd"
// has five and is read.
constexpr std::size_t longestSkippedLine = 4;

bool isSkipped(std::string_view line) {
    // The length test comes first, so front() is not reached for an empty line.
    return engine::utf16Length(line) <= longestSkippedLine || line.front() == '/' || line.front() == ' ';
}

}  // namespace

std::string_view languageFile(std::string_view label) {
    const std::string path = "lang/" + std::string(label) + ".txt";
    auto text = engine::asset(path);
    if (!text) throw std::runtime_error("no language file " + path);
    // Left in place, the mark would become part of the first line's key.
    if (text->starts_with(byteOrderMark)) text->remove_prefix(byteOrderMark.size());
    return *text;
}

void logError(std::string_view message) {
    engine::log("[!!!LOCALISATION ERROR!!!] " + std::string(message));
}

std::string LocalizationDictionary::getTxt(std::string_view key) const {
    if (const auto found = _dic.find(key); found != _dic.end() && !found->second.empty())
        return found->second;
    logError("::getTxt text is absent: " + std::string(key));
    // The reserve logs a miss too. It is given no reserve of its own, so the search ends there.
    return _reserveDictionary ? _reserveDictionary->getTxt(key) : std::string();
}

void LocalizationDictionary::parseAndFillDic(std::string_view text) {
    _dic.clear();
    int number = 0;
    // Skipped lines are counted as well, so a logged number is the line's place in the text.
    for (const std::string& line : engine::split(text, '\n')) readLine(line, ++number);
}

void LocalizationDictionary::reserveDictionary(std::string_view fileLabel) {
    _reserveDictionary = std::make_unique<LocalizationDictionary>();
    _reserveDictionary->parseAndFillDic(languageFile(fileLabel));
}

void LocalizationDictionary::readLine(std::string_view line, int number) {
    if (isSkipped(line)) return;
    const std::size_t sign = line.find('=');
    if (sign == std::string_view::npos) {
        logError("sign '=' not exist in line:" + std::to_string(number));
        return;
    }
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Only the first sign divides: "a=b=c" gives the key "a" and the text "b=c". Spaces around the
    // sign are kept.
    std::string value(line.substr(sign + 1));
    std::ranges::replace(value, '\\', '\n');
    // When a key occurs twice, the later line wins.
    _dic.insert_or_assign(std::string(line.substr(0, sign)), std::move(value));
}

}  // namespace localization
