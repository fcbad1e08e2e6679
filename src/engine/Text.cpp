/*
 * Stateless helpers that change, measure, cut, escape and store UTF-8 text. Case and UTF-16
 * lengths go through Qt strings. `codePoints` returns views into its argument, which must outlive
 * them.
 */
#include "engine/Text.h"

#include <QByteArray>
#include <charconv>

#include "engine/private/Qt.h"

namespace engine {

std::string toUpper(std::string_view text) {
    return toQt(text).toUpper().toStdString();
}

std::string toLower(std::string_view text) {
    return toQt(text).toLower().toStdString();
}

// A character beyond the 16-bit range counts as 2, though it takes four bytes in UTF-8.
std::size_t utf16Length(std::string_view text) {
    return static_cast<std::size_t>(toQt(text).size());
}

std::vector<std::string_view> codePoints(std::string_view text) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::vector<std::string_view> points;
    for (auto start = text.begin(); start != text.end(); start += points.back().size()) {
        // Starting the search one byte on keeps each piece non-empty, so the loop ends even on
        // malformed text.
        points.emplace_back(start, std::find_if_not(start + 1, text.end(), continues));
    }
    return points;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) c == separator ? void(pieces.emplace_back()) : pieces.back().push_back(c);
    return pieces;
}

std::string percentEncode(std::string_view text, std::string_view keep) {
    return QByteArrayView(text)
        .toByteArray()
        .toPercentEncoding(QByteArrayView(keep).toByteArray())
        .toStdString();
}

std::optional<std::string> toLengthPrefixed(std::string_view text) {
    if (text.size() > 0xFFFF) return std::nullopt;
    // The braces list two characters, high byte first: a text of 300 bytes begins with 1 and 44.
    return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())}.append(text);
}

std::optional<std::string> fromLengthPrefixed(std::string_view bytes) {
    if (bytes.size() < 2) return std::nullopt;
    // Without the unsigned casts, bytes from 128 up could count as negative.
    const std::size_t length =
        static_cast<unsigned char>(bytes[0]) * 256U + static_cast<unsigned char>(bytes[1]);
    if (bytes.size() - 2 < length) return std::nullopt;
    return std::string(bytes.substr(2, length));
}

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

int numberOf(std::string_view name) {
    // When the name is all digits, npos + 1 wraps to 0 and the whole name is taken. A number too
    // large for an int leaves the result at 0.
    const auto digits = name.substr(name.find_last_not_of("0123456789") + 1);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace engine
