#include "privacy/language/Interpreter.h"

#include "engine/Runtime.h"
#include "privacy/language/Nesting.h"

namespace privacy {

void Interpreter::parseCmdList(std::string_view text) {
    if (depth_ == 0) listsRun_ = 0;
    const Nesting nesting(depth_);
    if (depth_ > maxDepth || ++listsRun_ > maxListsInOneRun) throw Runaway();

    const auto commands = splitCommands(text);
    if (commands.size() == 1) return parseCmd(text);
    for (const std::string_view command : commands) parseCmdList(command);
}

void Interpreter::parseCmd(std::string_view command) {
    const std::string_view bracket = firstGroup(command, '[', ']').value_or("");
    if (bracket.empty()) {
        doResult(command);
    } else if (command.find("if") == command.npos) {
        doResult(bracket);
    } else if (checkCondition(command)) {
        parseCmdList(bracket);
    }
}

void Interpreter::doResult(std::string_view assignment) {
    const auto parts = readAssignment(assignment);
    if (!parts) return;
    const std::string right(parts->right);
    if (parts->left == "save") return scope_.save();
    if (parts->left == "goto") return scope_.gotoPopup(right);
    if (parts->left == "tr") return engine::log("\t" + right + " = " + toValue(right).text());
    if (parts->left == "btnMainConsent") return scope_.showConsentButton(Value(right).number());
    scope_.write(readReference(parts->left), toValue(right));
}

bool Interpreter::checkCondition(std::string_view command) {
    const auto condition = readCondition(firstGroup(command, '(', ')').value_or(""));
    return condition && compare(toValue(condition->left), condition->sign, toValue(condition->right));
}

Value Interpreter::toValue(std::string_view token) {
    const auto literal = readLiteral(token);
    return literal ? *literal : scope_.read(readReference(token));
}

}  // namespace privacy
