#include "privacy/language/LinkedText.h"

namespace privacy {
namespace {

/// All that follows the option's first occurrence.
std::string after(std::string_view text, std::string_view option) {
    const std::size_t place = text.find(option);
    return std::string(place == text.npos ? "" : text.substr(place + option.size()));
}

Value unlessEmpty(std::string text) {
    return text.empty() ? Value() : Value(std::move(text));
}

}  // namespace

LinkedText readLinkedText(std::string_view text) {
    constexpr std::string_view closingTag = "</a>";
    const std::size_t opening = text.find("<a");
    const std::size_t tagEnd = text.find('>', opening);
    const std::size_t closing = text.find(closingTag);
    if (closing == text.npos || closing <= tagEnd) return {std::string(text)};

    const std::string_view words = text.substr(tagEnd + 1, closing - tagEnd - 1);
    const std::string size = after(text, "textSize=");
    const std::string commands = after(text, "onPress=[");
    return {
        std::string(text.substr(0, opening)).append(words).append(text.substr(closing + closingTag.size())),
        LinkedText::Link{
            .begin = opening,
            .end = opening + words.size(),
            .color = unlessEmpty(after(text, "color=").substr(0, 8)),
            .size = unlessEmpty(size.substr(0, size.find_first_not_of("0123456789."))),
            .underline = after(text, "underline=").starts_with('1'),
            .onPress = commands.substr(0, commands.find(']')),
        }};
}

}  // namespace privacy
