#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "privacy/language/Value.h"

/// The readers of the description language (docs/consent.md). They take any text, need no running game, and
/// give views into the text that they were given.
namespace privacy {

struct Named {
    std::string_view name;
    std::string_view body;

    bool operator==(const Named&) const = default;
};

/// `name:{body}`, several times.
std::vector<Named> parseObj(std::string_view text);
/// `name:'value'`, several times.
std::vector<Named> parsePrm(std::string_view text);

/// Each command with the character that ends it. What follows the last one is dropped.
std::vector<std::string_view> splitCommands(std::string_view text);
/// What stands between the first `open` and the `close` that matches it.
std::optional<std::string_view> firstGroup(std::string_view text, char open, char close);

/// An assignment or a condition.
struct Operation {
    std::string_view left;
    std::string_view sign;
    std::string_view right;

    bool operator==(const Operation&) const = default;
};

std::optional<Operation> readAssignment(std::string_view text);
std::optional<Operation> readCondition(std::string_view text);
bool compare(const Value& left, std::string_view sign, const Value& right);

/// Nothing when the token is a name.
std::optional<Value> readLiteral(std::string_view token);

/// `element.path`; a name without a dot is all path.
struct Reference {
    std::string_view element;
    std::string_view path;
};

Reference readReference(std::string_view name);

}  // namespace privacy
