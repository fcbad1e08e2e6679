#pragma once

#include <map>
#include <random>

#include "Sight.h"
#include "players/Player.h"

namespace game {

/// The way of a fingertip from touching down to lifting off, a point for each frame.
using Gesture = std::vector<engine::Point>;

/// Plays by what is on the screen and knows nothing of stages or scenes: it watches a hint hand and does the
/// same. It fails the test when a target is hard to hit, and throws when it is shown nothing for long, or the
/// same thing again and again.
class Child {
public:
    explicit Child(players::Player& player) : player_(player) {}

    /// Lifts the finger and lets frames pass, closing what dialogs have no hint, until a hand has shown a
    /// whole gesture. Gives up without one as soon as `enough` holds.
    std::optional<Gesture> watch(const std::function<bool()>& enough);
    /// Goes this share of the way and leaves the finger down.
    void begin(const Gesture& gesture, double share = 1);
    void perform(const Gesture& gesture);
    void playUntil(const std::function<bool()>& goal);

    /// Whether the latest gesture was the same as the one before.
    bool repeating() const { return repeats_ > 0; }

private:
    struct Trail {
        bool seenLifted = false;
        Gesture touched;
    };

    void pass();
    std::optional<Gesture> glance();
    void trace(const Gesture& gesture, std::size_t points);
    void carryOn();
    void closeDialog(const engine::Node& dialog);
    void countRepeats(const Gesture& gesture);

    players::Player& player_;
    std::map<std::uint64_t, Trail> trails_;
    Gesture latest_;
    int repeats_ = 0;
    std::minstd_rand dice_;
};

bool isTap(const Gesture& gesture);
/// The place and the way, for failures.
std::string describe(const Gesture& gesture);

}  // namespace game
