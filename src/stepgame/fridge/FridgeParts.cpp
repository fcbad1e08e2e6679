/*
 * Builds the movable parts of the fridge step: groceries with their positions, doors that swing,
 * and places on the table that turn from an outline into the landed thing. Positions are worked
 * out from the measured bottom edge of a look, so things of different heights stand on one line.
 * Doors and places are driven by frame number: a door is shut on 1 and open on 2, while a place
 * sent to 2 moves itself on to 3.
 */
#include "stepgame/fridge/FridgeParts.h"

#include <cmath>

#include "engine/Clip.h"
#include "props/Buttons.h"
#include "props/Ingredients.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "props/Vessel.h"
#include "stepgame/Looks.h"

namespace stepgame::fridge {

using namespace engine;
using namespace props;

namespace {

constexpr double doorPitch = 190;
// Relative to the middle of a door. Both sides of the door are placed here, so a smaller x scale
// folds them towards the hinge.
constexpr Point hinge{-206, 0};
constexpr int swingFrames = 9;

struct DoorLook {
    Color paint;
    const char* magnet;
};

constexpr DoorLook doorLooks[doorCount] = {
    {palette::pink, "props/fruit/cream_swirl"},
    {palette::yellow, "props/ingredients/egg"},
    {palette::green, "props/fruit/strawberry"},
};

// Creates an instance just to measure it. As y grows downwards, the result is how far the look
// reaches below its origin.
double footOf(const Symbol& look) {
    return look.create()->localBox().bottom();
}

Symbol berries() {
    const auto berry = [](const char* name, Point spot, double angle) {
        return Thing{art(std::string("props/fruit/") + name), spot, 1.7, angle};
    };
    return smallBowl(palette::violet)
        .holding({0.9,
                  palette::red,
                  {berry("raspberry", {-0.25, -1.4}, 0), berry("blueberry", {0.35, -1.2}, 0),
                   berry("strawberry", {-0.6, -0.3}, -20), berry("strawberry", {0.62, -0.3}, 20),
                   berry("strawberry", {0, 0}, 0)}});
}

/// `share` goes from 0, shut, to 1, open. The outside narrows to the hinge, then the inside widens from it.
void addSwing(Timeline& t, const DoorLook& look, int first, int last,
              const std::function<double(int)>& share) {
    Timeline outside("DoorFront");
    outside.add(art("stepgame/fridge/door", look.paint));
    outside.add(fitted(art(look.magnet, palette::blue), 74, 74)).at(186, 0);
    // The sign of the width picks the side. At share 0.5 it is 0.35, so the outside shows at 0.35
    // and the inside is held at 0. At share 0.9 it is -0.17, so the outside is gone and the inside
    // stands at 0.17 / 0.3, about 0.57.
    const auto width = [&](int frame) { return std::lerp(1.0, -0.3, share(frame)); };
    const auto addSide = [&](const Symbol& side, double scale) {
        Placement& placed = t.add(side).frames(first, last).at(hinge);
        for (int frame = first; frame <= last; ++frame) {
            if (frame > first) placed.key(frame);
            placed.scale(std::max(0.0, width(frame) * scale), 1);
        }
    };
    addSide(outside, 1);
    addSide(art("stepgame/fridge/door_inside", look.paint), -1 / 0.3);
}

Symbol silhouette(const Symbol& look) {
    Timeline t("Outline");
    t.add(look).setUp([](Node& node) {
        // Each channel keeps 0.3 of its range on top of a light base: red goes from 172 for black
        // to about 248 for white.
        node.colorTransform = {0.3, 0.3, 0.3, 172, 166, 184};
        node.glow = Glow{.color = 0x7650C4, .radius = 6, .strength = 10};
    });
    return t;
}

Symbol landing(const Symbol& look) {
    Timeline t("FridgeDoneAnimation", 12);
    t.add(shadowOf(look));
    squash(t.add(look).at(0, -26).key(4, Ease::In).at(0, 0), footOf(look));
    // Moves the enclosing clip from place() to its frame 3, where the resting thing takes over.
    // The number has to follow the frames there.
    t.script(12, [](Clip& animation) {
        animation.stop();
        animation.ancestor<Clip>()->gotoAndStop(3);
    });
    return t;
}

}  // namespace

// The foot comes 72 below the middle of the door: a look that reaches 60 below its origin is put
// 12 below the middle.
Point Grocery::onShelf() const {
    return doorMiddle(door) + Point{x, 72 - footOf(look)};
}

Point Grocery::onTable() const {
    return spot - Point{0, footOf(look)};
}

// The order decides which number each thing gets in the scene, and the scene counts on seven
// entries.
std::vector<Grocery> groceries() {
    const auto sized = [](const Symbol& look) { return fitted(look, 168, 146); };
    const auto pack = [&](const char* name) { return sized(art(std::string("props/ingredients/") + name)); };
    return {
        {sized(ingredients::milk.closed()), 1, -124, {752, 452}},
        {pack("cream"), 1, -4, {866, 452}},
        {pack("chocolate"), 1, 120, {988, 452}},
        {pack("food_colours"), 2, 94, {1138, 452}},
        {pack("egg_carton"), 2, -94, {766, 584}},
        {pack("banana"), 3, -94, {950, 576}},
        {sized(berries()), 3, 94, {1130, 590}},
    };
}

// Door 2 is level with the middle of the body, so the doors are centred at y 202, 392 and 582.
Point doorMiddle(int door) {
    return bodyPlace + Point{0, (door - 2) * doorPitch};
}

Symbol door(int number) {
    const DoorLook& look = doorLooks[number - 1];
    Timeline shut("ShutDoor", swingFrames);
    // Frame 1 is the shut door at rest. Frame 2 jumps to nearly open and frame 9 is shut again, so
    // running on to the stop at frame 1 shows no jump.
    addSwing(shut, look, 1, swingFrames,
             [](int frame) { return frame == 1 ? 0 : 1 - progress(frame, 1, swingFrames, Ease::InOut); });
    shut.stop(1);
    Timeline opening("OpenDoor", swingFrames);
    // Counting from 0 lets the door move on its first frame already; it is fully open on frame 9.
    addSwing(opening, look, 1, swingFrames,
             [](int frame) { return progress(frame, 0, swingFrames, Ease::Out); });

    Timeline t("FridgeDoor", 2);
    t.add("leaf", shut).frame(1);
    t.add(playedOnce(opening)).frame(2);
    return t;
}

// The leaf is on frame 1 only, so the door has to be sent there first.
void swingShut(Node& door) {
    door.clip("leaf").gotoAndPlay(2);
}

Symbol place(const Symbol& look) {
    Timeline t("Place", 3);
    t.add(zone(190, 180)).frame(1);
    t.add(silhouette(look)).frame(1);
    t.add(landing(look)).frame(2);
    t.add(withShadow(look)).frame(3);
    // Spans frames 2 and 3, so the burst is not cut off when the landing ends.
    t.add(sparkleBurst(100)).from(2);
    return t;
}

}  // namespace stepgame::fridge
