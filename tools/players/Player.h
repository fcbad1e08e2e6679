#pragma once

#include <functional>
#include <string_view>

#include "engine/Clip.h"
#include "headless/HeadlessGame.h"

namespace players {

/// A game and a finger. Paths are names below the stage: "root.bowl_mc.hit".
/// What cannot be done throws, which fails the test; so does any fault in the game.
class Player : public headless::HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;
    ~Player();

    /// Is told of the game's faults at its end.
    static void (*reportFault)(const std::string& fault);

    engine::Stage& stage() { return runtime().stage; }
    engine::Node& node(std::string_view path) { return stage().child(path); }
    engine::Clip& clip(std::string_view path) { return stage().clip(path); }
    bool shown(std::string_view path);
    /// Whether it listens for a press or click, and a press somewhere on it would reach it.
    bool pressable(std::string_view path);

    /// Ticks until the condition holds. `what` names it in the failure.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, int maxFrames = 900);
    /// The same while real time passes too, for what depends on the network.
    void waitForNetwork(std::string_view what, const std::function<bool()>& condition, int maxFrames = 900);
    void waitUntilPressable(std::string_view path);
    void waitForLabel(std::string_view rootLabel);
    /// From the play page to the menu.
    void pressPlay();
    /// Starts the game and presses Play.
    void startAtMenu();

    /// The point nearest its middle at which a press reaches the object.
    engine::Point pointOn(std::string_view path);
    /// The point nearest its middle that lies in the object's shape, covered or not.
    engine::Point pointIn(std::string_view path);

    void press(engine::Point point) { stage().press(point); }
    void release() { stage().release(stage().pointer()); }
    /// Moves there in even steps, a frame for each.
    void glideTo(engine::Point point, int steps = 4);
    void tap(engine::Point point);

    // These wait until the object is pressable.
    void press(std::string_view path);
    void tap(std::string_view path);
    void drag(std::string_view path, engine::Point to);
    void drag(std::string_view path, std::string_view targetPath);

    /// How often it has happened: `count("sound", "Tan")`.
    int count(std::string_view kind, std::string_view what);
};

}  // namespace players
