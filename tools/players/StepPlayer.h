#pragma once

#include "players/Player.h"
#include "stepgame/StepContainer.h"

namespace players {

struct StepChoices {
    /// 1 vanilla, 2 strawberry, 3 chocolate.
    int cream = 1;
    /// 1 white, 2 dark.
    int chocolate = 1;
    /// 1 flower, 2 sun, 3 star.
    int pattern = 1;
    /// The item of each decoration category, from 1; 0 leaves it bare.
    std::array<int, 5> decoration{1, 2, 3, 4, 5};
};

/// Plays the step game with one finger, which moves only while it is down.
class StepPlayer : public virtual Player {
public:
    using Player::Player;

    /// From the menu to the first scene.
    void chooseStepGame();
    /// Starts the game and skips to a frame of the container, as if the choices had been made before it.
    void startAt(stepgame::StepFrame frame, const StepChoices& choices = {});
    /// Plays the container's frame by the table in StepMoves.cpp: a scene until its win overlay shows.
    void playScene(const StepChoices& choices = {});
    /// Presses Next on the win overlay.
    void next();
    /// From the present scene to the final screen.
    void playToTheEnd(const StepChoices& choices = {});

    engine::Clip& container() { return clip("root.main"); }
    engine::Clip& scene() { return clip("root.main.stepMC"); }
    /// The path of a descendant of the scene.
    static std::string inScene(std::string_view path) { return "root.main.stepMC." + std::string(path); }
    bool won() { return shown("root.main.win"); }
    /// Whether some hint is in sight and moves.
    bool hinting();

    /// Waits until the scene rests on the frame; throws if no hint moves there.
    void waitForArming(int frame);

    // Each waits for the arming of its frame and does what the kit asks.
    void dragOn(int frame, std::string_view item = "aa", std::string_view target = "hit");
    void tapOn(int frame, std::string_view item = "aa");
    /// Touches the place that waits for a hover.
    void touchOn(int frame, std::string_view item = "aa");
    /// Turns or scrolls the list until the item shows, and carries it to the target.
    void bringOn(int frame, int item, std::string_view target);
    void swipeOn(int frame);
    void stirOn(int frame, int lastFrame);

    /// When set, each drag, swipe and stir is first begun, broken off by this with the finger down, and let
    /// go.
    std::function<void()> interruption;
    /// That broken-off try, from this point.
    void falseStart(engine::Point at);
};

}  // namespace players
