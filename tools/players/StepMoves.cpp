/*
 * Holds the pointer moves for the scenes of the step game, one function per scene, found by the
 * container's frame in movesByFrame. playScene looks the function up, runs it with the player's
 * choices and, up to the mixer scene, waits for the win overlay. The numbers passed first to calls
 * such as dragOn and tapOn are frames of the scene: each call waits until the scene has stopped
 * there with a moving hint, so the calls must keep the order in which the scene stops.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Text.h"
#include "players/StepPlayer.h"
#include "stepgame/cutting/ChocolateShape.h"

namespace players {
namespace {

using namespace engine;
using namespace stepgame;
using Moves = void (*)(StepPlayer&, const StepChoices&);

// Each door is tapped before its items are dragged: men1 before a1 to a3, men2 before a4 and a5,
// men3 before a6 and a7. All of it happens on frame 1, and each item goes to the target with its
// own number.
void playFridge(StepPlayer& player, const StepChoices&) {
    const std::vector<std::vector<int>> shelves{{1, 2, 3}, {4, 5}, {6, 7}};
    int door = 0;
    for (const auto& shelf : shelves) {
        player.tapOn(1, "men" + std::to_string(++door));
        player.tick(10);
        for (int item : shelf) player.dragOn(1, "a" + std::to_string(item), "b" + std::to_string(item));
    }
}

void playSlicing(StepPlayer& player, const StepChoices&) {
    player.dragOn(1);
    player.dragOn(9);
    for (int frame : {10, 27, 42, 71, 84}) player.swipeOn(frame);
}

void playEgg(StepPlayer& player, const StepChoices&) {
    // One move over two stops: a tap at the first frame, then a touch at the second, which does
    // not wait for the object to listen for presses.
    const auto takeAndBring = [&](int tap, int hover) {
        player.tapOn(tap);
        player.touchOn(hover);
    };
    takeAndBring(1, 2);
    for (int frame : {18, 42, 66}) player.dragOn(frame);
    takeAndBring(90, 91);
    takeAndBring(107, 125);
    takeAndBring(131, 149);
    takeAndBring(155, 156);
    player.dragOn(165);
    player.stirOn(179, 202);
}

void playSlotFill(StepPlayer& player, const StepChoices&) {
    player.dragOn(1);
    // The seven items of a round share one frame, so waitForArming cannot tell one from the next;
    // the ticks give each time to settle.
    for (int item = 1; item <= 7; ++item) {
        player.touchOn(2, numbered("conter.a", item));
        player.tick(20);
    }
    player.tapOn(4);
    for (int item = 1; item <= 7; ++item) {
        player.bringOn(5, item, numbered("conter1.a", item));
        player.tick(50);
    }
    player.tapOn(6);
    for (int item = 1; item <= 7; ++item) {
        player.bringOn(7, item, numbered("conter2.c", item));
        player.tick(15);
        player.touchOn(7, numbered("conter2.b", item) + ".btnPlay");
    }
}

void playColourBowl(StepPlayer& player, const StepChoices& choices) {
    player.tapOn(13, numbered("bowMC.bow", choices.cream));
    // Turn 0 drags at frame 20 and brings item 7 at 27; turn 6 drags at 134 and brings item 1 at
    // 141.
    for (int turn = 0; turn < 7; ++turn) {
        player.dragOn(20 + 19 * turn);
        player.bringOn(27 + 19 * turn, 7 - turn, "hit");
    }
}

void playCountedDrops(StepPlayer& player, const StepChoices&) {
    player.tapOn(1);
    player.dragOn(3, "bb");
    player.swipeOn(14);
    player.tapOn(15, "ab");
    // All four are dragged on frame 29, so the scene must stand there with a moving hint before
    // each.
    for (const char* square : {"a3", "a1", "a4", "a2"}) player.dragOn(29, square);
    player.swipeOn(30);
    player.dragOn(31);
    player.swipeOn(52);
}

void playSevenBowls(StepPlayer& player, const StepChoices&) {
    player.dragOn(1);
    player.tapOn(21);
    player.tapOn(22, "bb");
    player.dragOn(41, "bb");
    player.stirOn(51, 73);
    player.tapOn(88);
    for (int bowl : {3, 1, 7, 5, 2, 6, 4}) player.tapOn(89, numbered("bow_", bowl));
    for (int frame : {95, 116, 138, 160, 182, 204, 226}) player.dragOn(frame);
    // Seven rounds, at 258, 288 and so on to 438, each a tap and then a drag one frame later.
    for (int frame = 258; frame <= 438; frame += 30) {
        player.tapOn(frame, "bb");
        player.dragOn(frame + 1);
    }
}

void playColourRub(StepPlayer& player, const StepChoices&) {
    for (int item = 7; item >= 1; --item) {
        // Item 7 is rubbed at frame 1, item 6 at 11 and item 1 at 61.
        const int frame = 71 - 10 * item;
        player.waitForArming(frame);
        const std::string tile = player.inScene("List.conter.a" + std::to_string(item));
        while (!player.shown(tile)) player.tap(player.inScene("List.btnUp"));
        const Point pancake = player.pointIn(player.inScene("outMC.mc.aa"));
        player.falseStart(player.pointOn(tile));
        player.press(player.pointOn(tile));
        player.glideTo(pancake);
        double phase = 0;
        // Swings up to 120 either side of the point, two moves a frame, until the scene leaves its
        // frame. A full swing takes about 31 moves, or 16 frames.
        player.waitUntil("the end of the rub", [&] {
            for (int move = 0; move < 2; ++move)
                player.stage().move(pancake + Point{120 * std::sin(phase += 0.2), 0});
            return player.scene().currentFrame() > frame;
        });
        player.release();
    }
}

/// Traces the drawn line, every other time against its direction.
void cutLine(StepPlayer& player, const Clip& pattern, const ChocolateShape& shape) {
    std::vector<Point> path;
    for (Point point : shape.edge) path.push_back(pattern.child("cutHelpMC").toStage(point));
    // Frames 1, 4 and 5 are traced forwards, frames 2, 3, 6 and 7 backwards.
    if (pattern.currentFrame() % 4 > 1) std::ranges::reverse(path);
    player.press(path.front());
    // An edge of two points is one glide of 8 frames; a longer one takes 3 for each piece. The
    // edge must not be empty, as front is read above.
    for (std::size_t i = 1; i < path.size(); ++i) player.glideTo(path[i], shape.edge.size() > 2 ? 3 : 8);
    player.release();
}

void rubRound(StepPlayer& player, const Clip& pattern) {
    // Read before the press, since the pattern leaving this frame is the sign that the rub is
    // done.
    const int frame = pattern.currentFrame();
    double share = 0;
    player.press(pattern.toStage(onPearlRing(share)));
    player.waitUntil("the end of the rub", [&] {
        player.stage().move(pattern.toStage(onPearlRing(share += 0.02)));
        return pattern.currentFrame() > frame;
    });
    player.release();
}

void playCutting(StepPlayer& player, const StepChoices& choices) {
    player.tapOn(13, "mc" + std::to_string(choices.chocolate));
    player.tapOn(34, "mc" + std::to_string(choices.pattern));
    const ChocolateShape& shape = chocolateShape(choices.pattern);
    player.waitForArming(40);
    // The reference serves for all the cuts, so it is taken only once the scene has stopped on
    // frame 40.
    const Clip& pattern = player.scene().clip("holder.pattern");
    // The last frame needs no move. With 7 frames and 4 lines, frames 1 to 4 are cut and 5 and 6
    // rubbed.
    for (int frame = 1; frame < pattern.totalFrames(); ++frame) {
        player.waitUntil("the next cut", [&] { return pattern.currentFrame() == frame && player.hinting(); });
        frame <= shape.lines ? cutLine(player, pattern, shape) : rubRound(player, pattern);
    }
}

void playMixer(StepPlayer& player, const StepChoices&) {
    player.dragOn(1);
    player.stirOn(20, 40);
    player.tapOn(42);
    player.tapOn(43, "bb");
    for (int frame : {44, 52, 64, 72, 84, 92, 105}) player.tapOn(frame);
    for (int frame : {106, 116, 141}) player.dragOn(frame);
    for (int frame : {155, 156}) player.tapOn(frame);
    player.dragOn(177);
}

void playDecoration(StepPlayer& player, const StepChoices& choices) {
    player.tick();
    if (player.shown("root.main.midLoading")) player.tap(player.pointOn("root.main.midLoading.nextbtn"));
    int category = 0;
    for (int item : choices.decoration) {
        // The count goes up for an item of 0 too: its category is opened, but nothing in it is
        // picked.
        player.tap(player.inScene("List.btn" + std::to_string(category++)));
        if (item == 0) continue;
        const std::string tile = player.inScene("List.List.mc.a" + std::to_string(item));
        // The list is moved down once at most; if no press reaches the tile after that, pointOn
        // throws.
        if (!player.shown(tile)) player.tap(player.pointOn(player.inScene("List.List.btnDown")));
        player.tap(player.pointOn(tile));
    }
    player.tap("root.main.showBtn");
}

/// The decoration's moves start on the mid-loading screen and end on the final screen.
const std::map<int, Moves> movesByFrame{
    {fridgeFrame, playFridge},
    {slicingFrame, playSlicing},
    {eggFrame, playEgg},
    {slotFillFrame, playSlotFill},
    {colourBowlFrame, playColourBowl},
    {countedDropsFrame, playCountedDrops},
    {sevenBowlsFrame, playSevenBowls},
    {colourRubFrame, playColourRub},
    {cuttingFrame, playCutting},
    {mixerFrame, playMixer},
    {decorationFrame, playDecoration},
};

}  // namespace

void StepPlayer::playScene(const StepChoices& choices) {
    const int frame = container().currentFrame();
    // A frame that has no moves makes at throw.
    movesByFrame.at(frame)(*this, choices);
    // The frame was read before the moves, because the decoration's end on another screen. That
    // scene has no win overlay to wait for.
    if (frame <= mixerFrame) waitUntil("the win overlay", [&] { return won(); });
}

}  // namespace players
