#pragma once

#include <random>

#include "players/Player.h"

namespace game {

/// Does at random all that a finger, a keyboard and the system can do to the game. A seed repeats its play.
class Monkey {
public:
    Monkey(players::Player& player, unsigned seed) : player_(player), dice_(seed) {}

    /// It never presses the objects whose paths begin like these.
    std::vector<std::string> spared;

    /// One prank: a few inputs, with or without frames between them. The finger may stay down.
    void prank();
    /// Brings the game back to the front if it was left in the background.
    void comeBack();

    /// Moves, presses, releases, keys and notices so far.
    long inputs() const { return inputs_; }
    /// From 0 to `count` - 1.
    int roll(std::size_t count) { return static_cast<int>(dice_() % count); }

private:
    void tap();
    void hammer();
    void pressAndHold();
    void drag();
    void scribble();
    void hover();
    void letGo();
    void letGoOutside();
    void pressKey();
    void leaveOrReturn();
    void changeNetwork();
    void dawdle();

    engine::Point aim();
    engine::Point somewhereIn(const engine::Rect& box);
    void move(engine::Point point);
    void press(engine::Point point);
    void release(engine::Point point);
    void notify(std::string_view notice);
    void maybeTick();

    players::Player& player_;
    std::mt19937 dice_;
    platform::Settings otherSettings_;
    long inputs_ = 0;
    bool away_ = false;
};

}  // namespace game
