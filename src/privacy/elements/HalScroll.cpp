#include "privacy/elements/HalScroll.h"

#include <algorithm>
#include <chrono>

#include "engine/Runtime.h"
#include "privacy/Symbols.h"

namespace privacy {

using namespace engine;

namespace {

constexpr int defaultAgeAdult = 18;
constexpr int stepThreshold = 21;
constexpr int buttonSpeed = 3;

int thisYear() {
    using namespace std::chrono;
    return static_cast<int>(year_month_day(floor<days>(outside().system.today())).year());
}

int pointerY() {
    return Value(stage().pointer().y).integer();
}

std::string written(double year) {
    return Value(year).text();
}

}  // namespace

HalScroll::HalScroll() : HalInput(McScroll()), currentYear_(thisYear()) {
    properties.list("ageAdult", {}, [this](const Value& age) { offerAge(age.integer()); });
    properties.list(
        "yearUser", [this] { return yearUser; }, [this](const Value& to) { yearUser = to.integer(); });
    properties.list("userAge", [this] { return currentYear_ - yearUser; });
    properties.list("yearMoved", yearMoved);

    mc.child("btnUp").on(events::press, *this, [this] { begin(Mode::Up); });
    mc.child("btnDown").on(events::press, *this, [this] { begin(Mode::Down); });
    mc.on(events::press, *this, [this] {
        if (mode_ == Mode::Idle) begin(Mode::Drag);
    });
    stage().on(events::release, *this, [this] { mode_ = Mode::Idle; });
    stage().on(events::frame, *this, &HalScroll::turn);
    offerAge(defaultAgeAdult);
}

void HalScroll::offerAge(int age) {
    yearUser = currentYear_ - static_cast<double>(age);
    showLines(written(yearUser), "---", written(yearUser + 1));
}

void HalScroll::begin(Mode mode) {
    mode_ = mode;
    accumulator_ = 0;
    anchor_ = pointerY();
    if (mode != Mode::Drag) step(mode == Mode::Up ? -1 : 1);
}

void HalScroll::turn() {
    if (mode_ == Mode::Idle) return;
    accumulator_ += mode_ == Mode::Drag ? anchor_ - pointerY()
                    : mode_ == Mode::Up ? buttonSpeed
                                        : -buttonSpeed;
    if (std::abs(accumulator_) <= stepThreshold) return;
    step(accumulator_ > 0 ? -1 : 1);
    accumulator_ = 0;
    anchor_ = pointerY();
}

void HalScroll::step(int years) {
    // The first step back only brings the offered year into the middle.
    if (yearMoved || years > 0) yearUser += years;
    yearUser = std::min<double>(yearUser, currentYear_);
    yearMoved = true;
    showLines(written(yearUser - 1), written(yearUser), yearUser < currentYear_ ? written(yearUser + 1) : "");
}

void HalScroll::showLines(const std::string& top, const std::string& middle, const std::string& bottom) {
    field("txt").setText(top + "\n" + middle + "\n" + bottom + "\n");
}

void HalScroll::dispose() {
    mc.off(events::press, *this);
    stage().off(events::release, *this);
    stage().off(events::frame, *this);
    HalInput::dispose();
}

}  // namespace privacy
