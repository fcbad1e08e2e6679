#pragma once

#include <exception>

#include "privacy/language/Readers.h"

namespace privacy {

/// What commands act on.
class Scope {
public:
    virtual ~Scope() = default;

    virtual Value read(const Reference& name) = 0;
    virtual void write(const Reference& name, const Value& value) = 0;
    virtual void save() = 0;
    virtual void gotoPopup(const std::string& name) = 0;
    virtual void showConsentButton(double scale) = 0;
};

/// Thrown when a description nests too deeply or shows no sign of coming to an end.
struct Runaway : std::exception {};

/// Runs command texts, and skips the commands that it cannot take apart.
class Interpreter {
public:
    static constexpr int maxDepth = 64;
    /// Lists that each run two others would take for ever long before they are too deep.
    static constexpr int maxListsInOneRun = 5000;

    explicit Interpreter(Scope& scope) : scope_(scope) {}

    /// May be called again from a command. The text must outlive the call.
    void parseCmdList(std::string_view text);

private:
    void parseCmd(std::string_view command);
    void doResult(std::string_view assignment);
    bool checkCondition(std::string_view command);
    Value toValue(std::string_view token);

    Scope& scope_;
    int depth_ = 0;
    int listsRun_ = 0;
};

}  // namespace privacy
