/*
 * Converts what a `Value` holds into truth, number, 32-bit integer and text. `number` is the hub:
 * `integer` goes through it for every kind, `truth` and `text` for what is not text. A text gets
 * there through `readNumber`, which strips blanks and one sign before `readUnsigned` parses the
 * rest. A text that does not parse becomes NaN rather than an error, and `integer` turns that into
 * 0.
 */
#include "privacy/language/Value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace privacy {
namespace {

constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

double readUnsigned(std::string_view text) {
    if (text == "Infinity") return infinity;
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex) text.remove_prefix(2);
    // `from_chars` would also take words such as "inf" and "nan", so other characters are refused
    // first.
    if (text.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789.eE+-") != text.npos)
        return noNumber;
    // Catches a bare "0x", and a second minus as in "--5", which `from_chars` would accept.
    if (text.empty() || text.starts_with('-')) return noNumber;

    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number,
                                              hex ? std::chars_format::hex : std::chars_format::general);
    if (end != text.end()) return noNumber;
    // A minus left here belongs to an exponent: "1e-999" gives 0 and "1e999" infinity.
    if (error == std::errc::result_out_of_range) return text.find('-') == text.npos ? infinity : 0;
    return number;
}

double readNumber(std::string_view text) {
    constexpr std::string_view whitespace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(whitespace);
    if (first == text.npos) return 0;
    text = text.substr(first, text.find_last_not_of(whitespace) + 1 - first);
    if (text.starts_with('-')) return -readUnsigned(text.substr(1));
    return readUnsigned(text.substr(text.starts_with('+')));
}

std::string writeNumber(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Also turns negative zero into "0".
    if (number == 0) return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 64> digits;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, format).ptr};
}

}  // namespace

bool Value::truth() const {
    if (is<std::string>()) return !std::get<std::string>(held_).empty();
    return number() != 0 && !std::isnan(number());
}

double Value::number() const {
    if (is<double>()) return std::get<double>(held_);
    if (is<bool>()) return std::get<bool>(held_);
    if (is<std::string>()) return readNumber(std::get<std::string>(held_));
    return missing() ? noNumber : 0;
}

std::int32_t Value::integer() const {
    const double real = number();
    if (!std::isfinite(real)) return 0;
    // The remainder comes first because casting a huge double to an integer is undefined.
    // 4294967295 then passes through 64 bits and wraps to -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(real, 0x1p32)));
}

std::string Value::text() const {
    if (is<std::string>()) return std::get<std::string>(held_);
    if (is<bool>()) return truth() ? "true" : "false";
    return null() ? "null" : writeNumber(number());
}

}  // namespace privacy
