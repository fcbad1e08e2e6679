#pragma once

#include <map>
#include <string_view>

#include "privacy/language/Value.h"

namespace privacy {

/// The consent values. A key's prefix, "bol", "str", "num" or "int", is its type; other keys are not stored.
class ValueTable {
public:
    Value getVal(const std::string& key) const;
    void setVal(const std::string& key, const Value& value);
    /// Without converting it.
    void setDirectly(const std::string& key, const Value& value) { dicVal[key] = value; }

    /// What the consent server is told.
    std::string query() const;

    std::string toStored() const;
    /// A damaged text gives an empty table.
    static ValueTable fromStored(std::string_view text);

private:
    std::map<std::string, Value> dicVal;
};

}  // namespace privacy
