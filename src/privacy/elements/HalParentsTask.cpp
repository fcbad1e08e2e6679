/*
 * Sets a sum, deals six possible answers and judges the key that is pressed. `makeTask` draws the
 * numbers, `showTask` writes them and `dealAnswers` labels the keys; `answer` then compares the
 * pressed label with `result`. The outcome is left in `state` for the description to read, and a
 * wrong answer brings a new sum until `errorMax` is reached.
 */
#include "privacy/elements/HalParentsTask.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "privacy/Symbols.h"

namespace privacy {

using namespace engine;
using std::to_string;

namespace {

constexpr int keyCount = 6;

int drawBetween(int lowest, int highest) {
    // The + 1 makes `highest` itself reachable.
    return lowest + static_cast<int>(engine::random() * (highest - lowest + 1));
}

}  // namespace

HalParentsTask::HalParentsTask() : HalInput(McParentsTask()) {
    properties.list("state", state);
    properties.list("result", result);
    properties.list("errorK", errorK);
    properties.list("errorMax", errorMax);
    properties.list("version", {}, [this](const Value& to) {
        // Other numbers keep the current version. A new task is made in either case, because the
        // constructor has already set one for version 1.
        if (to.integer() == 1 || to.integer() == 2) version = to.integer();
        makeTask();
    });

    field("txt_wrong").visible = false;
    for (int i = 0; i < keyCount; ++i) {
        Node& key = mc.child(numbered("b", i));
        key.on(events::press, *this, [this, &key] { answer(key); });
    }
    makeTask();
}

void HalParentsTask::makeTask() {
    if (version == 1) {
        const int a = drawBetween(1, 9);
        const int b = drawBetween(1, 9);
        result = a * b;
        showTask(to_string(a) + " x " + to_string(b) + " = ", "", 35);
        dealAnswers(0);
    } else {
        // X is drawn first and the sum built around it: 42 and 17 give "59 - X = 17". The largest
        // first number is 60 + 38 = 98, so it stays at two digits.
        result = drawBetween(11, 60);
        const int rest = drawBetween(0, 38);
        showTask(to_string(result + rest) + " - X = " + to_string(rest), "X=?", 70);
        // No right answer is below 11 here, so a smaller number on a key would give itself away as
        // wrong.
        dealAnswers(11);
    }
}

void HalParentsTask::showTask(const std::string& task, const std::string& question, double rise) {
    field("txt_task").setText(task);
    field("txt_X").setText(question);
    // Measured from `txt_X`, which stays put, so the line does not drift from task to task.
    field("txt_task").setY(field("txt_X").y() - rise);
}

void HalParentsTask::dealAnswers(int lowest) {
    const auto deal = [this](int key, int number) {
        labelOf(mc.child(numbered("b", key))).setText(to_string(number));
    };
    for (int key = 0; key < keyCount; ++key) deal(key, drawBetween(lowest, 99));
    // Written last, over one of the random numbers, so the right answer is always on a key.
    // Another key may show the same number by chance; it counts as right too, because `answer`
    // compares numbers and not keys.
    deal(drawBetween(0, keyCount - 1), result);
}

void HalParentsTask::answer(const Node& key) {
    if (Value(labelOf(key).text()).integer() == result) {
        state = Right;
        return;
    }
    errorK = Value(errorK + 1.0).integer();
    // With `errorMax` at 2, the first mistake gives `TryAgain` and a new task, and the second
    // gives `Failed` and leaves the old task standing.
    state = errorK < errorMax ? TryAgain : Failed;
    if (state == Failed) return;
    field("txt_wrong").visible = true;
    makeTask();
}

}  // namespace privacy
