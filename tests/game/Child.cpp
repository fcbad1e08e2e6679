#include "Child.h"

#include <algorithm>
#include <ranges>
#include <sstream>

#include "Places.h"
#include "Targets.h"

namespace game {

using namespace engine;

namespace {

/// Longer than anything that the game shows between two actions.
constexpr int patienceFrames = 15 * frameRate;
/// A hand that stays down for longer than any stroke is stirring.
constexpr std::size_t longestStroke = 72;
constexpr int mostRepeats = 8;
constexpr double sameSpot = 12;

/// The crosses, and the buttons that plainly lead back to the game.
constexpr std::string_view waysOut[]{"mcHead.btnClose", "btnClose", "leave_ui.leaveui_no", "standin_later"};

bool alike(const Gesture& a, const Gesture& b) {
    const auto liesOn = [](const Gesture& way) {
        return [&way](Point point) {
            return std::ranges::any_of(way, [&](Point other) { return distance(point, other) < sameSpot; });
        };
    };
    return std::ranges::all_of(a, liesOn(b)) && std::ranges::all_of(b, liesOn(a));
}

}  // namespace

bool isTap(const Gesture& gesture) {
    return alike(gesture, {gesture.back()});
}

std::string describe(const Gesture& gesture) {
    std::ostringstream text;
    text << place() << ": the hint at " << std::lround(gesture.front().x) << ", "
         << std::lround(gesture.front().y);
    if (!isTap(gesture))
        text << " to " << std::lround(gesture.back().x) << ", " << std::lround(gesture.back().y);
    return text.str();
}

std::optional<Gesture> Child::watch(const std::function<bool()>& enough) {
    if (stage().pointerDown()) player_.release();
    trails_.clear();
    for (int frame = 0; !enough(); ++frame) {
        const Node* dialog = frontDialog();
        if (frame == patienceFrames)
            throw std::runtime_error(place() + ": no hint moves" + (dialog ? " in " + dialog->name : ""));
        if (dialog && hands().empty()) closeDialog(*dialog);
        if (auto gesture = glance()) return gesture;
        pass();
    }
    return std::nullopt;
}

void Child::begin(const Gesture& gesture, double share) {
    expectEasyToHit(gesture);
    player_.press(gesture.front());
    trace(gesture, static_cast<std::size_t>(share * static_cast<double>(gesture.size())));
}

void Child::perform(const Gesture& gesture) {
    countRepeats(gesture);
    begin(gesture);
    carryOn();
    player_.release();
}

void Child::playUntil(const std::function<bool()>& goal) {
    while (const auto gesture = watch(goal)) perform(*gesture);
}

void Child::pass() {
    player_.waitForReplies();
    player_.tick();
}

/// Adds this frame to what has been seen of each hand. A hand that stands still never makes a gesture.
std::optional<Gesture> Child::glance() {
    std::map<std::uint64_t, Trail> before = std::exchange(trails_, {});
    std::optional<Gesture> whole;
    for (const Hand& hand : hands()) {
        Trail& trail = trails_[hand.serial] = std::move(before[hand.serial]);
        if (hand.down) {
            trail.touched.push_back(hand.fingertip);
            if (trail.touched.size() == longestStroke && !isTap(trail.touched)) whole = trail.touched;
        } else {
            if (trail.seenLifted && !trail.touched.empty()) whole = trail.touched;
            trail = {.seenLifted = true};
        }
    }
    return whole;
}

/// Two moves a frame, as a touch screen gives them.
void Child::trace(const Gesture& gesture, std::size_t points) {
    for (std::size_t i = 1; i < points; ++i) {
        if (gesture[i] != stage().pointer()) stage().move(gesture[i]);
        if (i % 2 == 0) pass();
    }
    pass();
}

/// While something is still in the hand, the hints tell what to do with it: where it goes, or how to rub.
void Child::carryOn() {
    const Weak<Node> held = stage().carried();
    const auto holding = [&] { return held && stage().carried() == held.get(); };
    trails_.clear();
    for (int frame = 0; frame < patienceFrames && holding(); ++frame, pass()) {
        if (hands().empty()) {
            if (const auto target = arrowTarget()) player_.glideTo(*target);
            return;
        }
        const auto gesture = glance();
        if (!gesture) continue;
        if (isTap(*gesture)) return player_.glideTo(gesture->back());
        trace(*gesture, gesture->size());
        trails_.clear();
    }
}

/// A dialog without a way out is a question, and any answer will do.
void Child::closeDialog(const Node& dialog) {
    for (const std::string_view wayOut : waysOut) {
        if (const Node* button = dialog.find(wayOut); button && button->shown())
            return player_.tap(button->stageBox().centre());
    }
    std::vector<Point> answers;
    lookAround([&](const Node& node) {
        if (listensToPointer(node)) answers.push_back(node.stageBox().centre());
    });
    if (!answers.empty()) player_.tap(answers[dice_() % answers.size()]);
}

void Child::countRepeats(const Gesture& gesture) {
    repeats_ = alike(gesture, latest_) ? repeats_ + 1 : 0;
    latest_ = gesture;
    if (repeats_ == mostRepeats) throw std::runtime_error(describe(gesture) + " leads nowhere");
}

}  // namespace game
