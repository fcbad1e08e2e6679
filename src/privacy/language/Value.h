#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace privacy {

/// What a description computes with. Each kind converts to every other.
class Value {
public:
    /// The missing value, which is what reading something that does not exist gives.
    Value() = default;
    Value(std::nullptr_t) : held_(nullptr) {}
    Value(bool truth) : held_(truth) {}
    Value(double number) : held_(number) {}
    Value(int number) : held_(static_cast<double>(number)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(const char* text) : held_(std::string(text)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(held_);
    }

    bool missing() const { return is<std::monostate>(); }
    /// Null or missing.
    bool null() const { return missing() || is<std::nullptr_t>(); }

    /// Every text but the empty one is true.
    bool truth() const;
    /// NaN for a text that is no number.
    double number() const;
    /// Cut toward zero and wrapped at 32 bits; 0 for what is no finite number.
    std::int32_t integer() const;
    std::string text() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::nullptr_t, bool, double, std::string> held_;
};

}  // namespace privacy
