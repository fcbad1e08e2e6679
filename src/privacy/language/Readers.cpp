#include "privacy/language/Readers.h"

namespace privacy {
namespace {

using std::string_view;

constexpr std::size_t nowhere = string_view::npos;
constexpr string_view blanks = " \t;";

/// Follows a text from left to right and knows the name of whatever opens next: the latest word that has a
/// colon, up to its first one.
class NameFinder {
public:
    explicit NameFinder(string_view text) : text_(text) {}

    string_view nameBefore(std::size_t opening) {
        for (; next_ < opening; ++next_) {
            const char c = text_[next_];
            if (c == ' ' || c == '\t' || c == ',') {
                wordStart_ = next_ + 1;
            } else if (c == ':' && next_ > 0 && wordStart_ != nowhere) {
                name_ = text_.substr(wordStart_, next_ - wordStart_);
                wordStart_ = nowhere;
            }
        }
        return name_;
    }

private:
    string_view text_;
    string_view name_;
    std::size_t next_ = 0;
    std::size_t wordStart_ = 0;
};

std::size_t closingOf(string_view text, std::size_t opening, char close) {
    std::size_t depth = 1;
    for (std::size_t i = opening + 1; i < text.size(); ++i) {
        if (text[i] == close) {
            if (--depth == 0) return i;
        } else if (text[i] == text[opening]) {
            ++depth;
        }
    }
    return nowhere;
}

std::vector<Named> readList(string_view text, char open, char close) {
    std::vector<Named> items;
    NameFinder names(text);
    for (std::size_t opening = text.find(open); opening != nowhere;) {
        const std::size_t closing = closingOf(text, opening, close);
        if (closing == nowhere) break;
        items.push_back({names.nameBefore(opening), text.substr(opening + 1, closing - opening - 1)});
        opening = text.find(open, closing + 1);
    }
    return items;
}

string_view lastToken(string_view text) {
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    return text.substr(text.find_last_of(blanks) + 1);
}

string_view firstToken(string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_first_of(blanks));
}

std::optional<Operation> readAround(string_view text, string_view sign) {
    const std::size_t place = text.find(sign);
    if (place == nowhere) return std::nullopt;
    return Operation{lastToken(text.substr(0, place)), sign, firstToken(text.substr(place + sign.size()))};
}

}  // namespace

std::vector<Named> parseObj(string_view text) {
    return readList(text, '{', '}');
}

std::vector<Named> parsePrm(string_view text) {
    return readList(text, '\'', '\'');
}

std::vector<string_view> splitCommands(string_view text) {
    std::vector<string_view> commands;
    std::size_t start = 0;
    // The first character of a later command never ends it.
    for (std::size_t end = text.find_first_of(";["); end != nowhere;
         end = text.find_first_of(";[", end + 2)) {
        if (text[end] == '[') {
            const std::size_t closing = closingOf(text, end, ']');
            if (closing == nowhere) break;
            end = closing + 1;
        }
        commands.push_back(text.substr(start, end + 1 - start));
        start = end + 1;
    }
    return commands;
}

std::optional<string_view> firstGroup(string_view text, char open, char close) {
    const std::size_t opening = text.find(open);
    const std::size_t closing = opening == nowhere ? nowhere : closingOf(text, opening, close);
    if (closing == nowhere) return std::nullopt;
    return text.substr(opening + 1, closing - opening - 1);
}

std::optional<Operation> readAssignment(string_view text) {
    return readAround(text, "=");
}

std::optional<Operation> readCondition(string_view text) {
    for (const string_view sign : {"==", "!=", ">=", "<=", ">", "<"}) {
        if (const auto condition = readAround(text, sign)) return condition;
    }
    return std::nullopt;
}

bool compare(const Value& left, string_view sign, const Value& right) {
    if (sign == "==") return left.text() == right.text();
    if (sign == "!=") return left.text() != right.text();
    if (left.null() || right.null()) return false;
    if (sign.ends_with('=') && left.number() == right.number()) return true;
    return sign.starts_with('>') ? left.number() > right.number() : left.number() < right.number();
}

std::optional<Value> readLiteral(string_view token) {
    if (token == "true" || token == "false") return token == "true";
    if (token.find_first_of(".0123456789") == 0) return Value(std::string(token)).number();
    if (token.starts_with("str_")) return std::string(token.substr(4));
    if (token.starts_with("cmd_")) return std::string(token.substr(4)) + ";";
    return std::nullopt;
}

Reference readReference(string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == nowhere) return {{}, name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace privacy
