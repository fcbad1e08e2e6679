/*
 * Changes the case of UTF-8 text by whole characters, with special steps for Turkish around the
 * engine's general conversion. The modes that raise initials walk the text once, remembering the
 * character before, and convert only those that begin a word by the chosen rule.
 */
#include "localization/TextCase.h"

#include "engine/Text.h"

namespace localization {
namespace {

std::string replaced(std::string_view text, std::string_view letter, std::string_view by) {
    std::string result;
    for (const std::string_view character : engine::codePoints(text)) {
        result += character == letter ? by : character;
    }
    return result;
}

std::string upper(std::string_view text, bool turkish) {
    // Replaced first, because the general conversion turns "i" into a dotless "I": "bir" must give
    // "BİR".
    return turkish ? engine::toUpper(replaced(text, "i", "İ")) : engine::toUpper(text);
}

std::string lower(std::string_view text, bool turkish) {
    // Both capitals are mapped beforehand, so "IŞIK" gives "ışık" and not a dotted "i".
    return turkish ? engine::toLower(replaced(replaced(text, "I", "ı"), "İ", "i")) : engine::toLower(text);
}

bool isInitial(char before, char first, Initials initials) {
    if (initials == Initials::AnyAfterSpace) return before == ' ' && first != ' ';
    const bool afterWhiteSpace = std::string_view(" \t\n\v\f\r").find(before) != std::string_view::npos;
    // These are first bytes of UTF-8 characters, so an accented initial such as "é" fails this
    // test but passes the one for AnyAfterSpace.
    return afterWhiteSpace && first >= 'a' && first <= 'z';
}

std::string raiseInitials(std::string_view text, bool all, Initials initials, bool turkish) {
    std::string result;
    // A space to begin with makes the very first character count as the start of a word.
    char before = ' ';
    bool done = false;
    for (const std::string_view character : engine::codePoints(text)) {
        if (!done && isInitial(before, character.front(), initials)) {
            result += upper(character, turkish);
            // Without `all`, the first match ends the search. Under the ASCII rule "1 up we go"
            // becomes "1 Up we go", since the digit does not match.
            done = !all;
        } else {
            result += character;
        }
        before = character.front();
    }
    return result;
}

}  // namespace

std::string applyCase(std::string_view text, TextCase mode, Initials initials, std::string_view shortCode) {
    const bool turkish = shortCode == "TR";
    if (mode == TextCase::CASE_NO) return std::string(text);
    if (mode == TextCase::CASE_UP) return upper(text, turkish);
    if (mode == TextCase::CASE_LOW) return lower(text, turkish);
    return raiseInitials(text, mode == TextCase::CASE_UP_FIRST_ALL, initials, turkish);
}

}  // namespace localization
