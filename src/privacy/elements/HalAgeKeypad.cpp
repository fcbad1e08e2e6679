/*
 * Turns key presses into an age for both keypads. The constructor labels the keys and attaches the
 * presses, and `Rules` supplies what differs: labels, the effect of a key or of backspace, and the
 * displayed form. Each press computes a new typed text and hands it to `enter`, which alone
 * updates the age, its validity and the display, so these stay in step.
 */
#include "privacy/elements/HalAgeKeypad.h"

#include "engine/Text.h"
#include "privacy/Symbols.h"

namespace privacy {

using namespace engine;
using std::string;

namespace {

constexpr Color validColor = 0xCBCBCB;
constexpr Color invalidColor = 0xFF0000;

string withAdultMark(const string& age) {
    return age == "18" ? "18+" : age;
}

}  // namespace

HalAgeKeypad::HalAgeKeypad(const Symbol& artwork, const Rules& rules) : HalInput(artwork), rules_(rules) {
    properties.list(
        "ageAdult", [this] { return ageAdult; },
        [this](const Value& to) {
            ageAdult = to.integer();
            // Entering the same text again refreshes the display and the result; neither depends
            // on `ageAdult`.
            enter(typed_);
        });
    properties.list("yearUser", yearUser);
    // The same number under a second name, given with a getter only.
    properties.list("userAge", [this] { return yearUser; });
    properties.list("correctValue", correctValue);

    for (int number = 0; number < rules.keyCount; ++number) {
        Node& key = mc.child(numbered("b", number));
        const string label = rules.label(number);
        labelOf(key).setText(label);
        // The label is copied into the handler, since the loop's own string is gone when the key
        // is pressed.
        key.on(events::press, *this, [this, label] { enter(rules_.afterKey(typed_, label)); });
    }
    field("bb.txt").setText("←");
    mc.child("bb").on(events::press, *this, [this] { enter(rules_.afterBackspace(typed_)); });
}

void HalAgeKeypad::enter(string typed) {
    typed_ = std::move(typed);
    yearUser = Value(typed_).integer();
    // Ages from 1 to 99 count as correct, so a typed "0" or "00" is shown in red.
    correctValue = yearUser >= 1 && yearUser <= 99;
    field("txt_age").setText(rules_.display(typed_));
    // An empty display is not yet a mistake and keeps the normal colour, though `correctValue` is
    // 0.
    field("txt_age").setFormat({.color = correctValue || typed_.empty() ? validColor : invalidColor});
}

// Digits are appended and cut to two, so a third press changes nothing: "12" and 3 stay "12".
// Backspace on an empty text is harmless because size 0 minus 1 wraps to the largest count, and
// `substr` then returns the whole empty text.
HalAge9Btn::HalAge9Btn()
    : HalAgeKeypad(McAge9(), {
                                 .keyCount = 10,
                                 .label = [](int key) { return std::to_string(key); },
                                 .afterKey = [](const string& typed,
                                                const string& label) { return (typed + label).substr(0, 2); },
                                 .afterBackspace =
                                     [](const string& typed) { return typed.substr(0, typed.size() - 1); },
                                 .display = [](const string& typed) { return typed; },
                             }) {}

// A press replaces the age instead of adding to it. Key 1 is labelled "18+"; `afterKey` cuts that
// to "18" so that it reads as a number, and `display` puts the mark back. Backspace clears the
// whole age, as there are no single digits to take away.
HalAge20Btn::HalAge20Btn()
    : HalAgeKeypad(McAge20(),
                   {
                       .keyCount = 20,
                       .label = [](int key) { return withAdultMark(std::to_string(19 - key)); },
                       .afterKey = [](const string&, const string& label) { return label.substr(0, 2); },
                       .afterBackspace = [](const string&) { return string(); },
                       .display = withAdultMark,
                   }) {}

}  // namespace privacy
