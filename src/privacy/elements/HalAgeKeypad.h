#pragma once

#include "privacy/elements/HalInput.h"

namespace privacy {

/// Keys `b0`, `b1`..., a backspace key and a display of the typed age.
class HalAgeKeypad : public HalInput {
protected:
    /// What tells the two keypads apart.
    struct Rules {
        int keyCount;
        std::string (*label)(int key);
        std::string (*afterKey)(const std::string& typed, const std::string& label);
        std::string (*afterBackspace)(const std::string& typed);
        std::string (*display)(const std::string& typed);
    };

    HalAgeKeypad(const engine::Symbol& artwork, const Rules& rules);

private:
    void enter(std::string typed);

    const Rules rules_;
    std::string typed_;
    /// The age, whatever its name says.
    int yearUser = 0;
    int correctValue = 0;
    /// Kept for descriptions to read; it plays no part in the result.
    int ageAdult = 18;
};

/// Takes an age of two digits.
class HalAge9Btn final : public HalAgeKeypad {
public:
    HalAge9Btn();
};

/// Has a key for each age up to "18+".
class HalAge20Btn final : public HalAgeKeypad {
public:
    HalAge20Btn();
};

}  // namespace privacy
