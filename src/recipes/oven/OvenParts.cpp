/*
 * Draws the parts that both ovens share: heat, lamps, door, finishing sparkles, bubbles and a
 * dial. The heat and the door are keyed to the frame ranges in `Cavity`, so an oven hands the same
 * cavity to each call and its parts stay in time. Later additions cover earlier ones, which is why
 * `addHeat` comes before the racks and tins and `addFront` after them.
 */
#include "recipes/oven/OvenParts.h"

#include <cmath>

#include "props/Motion.h"
#include "props/Sparkles.h"

namespace recipes {

using namespace engine;

namespace {

constexpr double doorOverlap = 12;
constexpr double drawnOpenWidth = 104;

/// Fades in and out with the heat.
void addWhileHot(Timeline& oven, const Cavity& cavity, Symbol look, Pose pose, double alpha) {
    // With heating {20, 48} and cooling {168, 183} the picture is clear at 20, full at 48, held
    // until 168 and gone at 183. Without the bare key at `cooling.first` it would begin to fade
    // right after 48.
    pose.alpha = 0;
    Placement& hot = oven.add(std::move(look)).frames(cavity.heating.first, cavity.cooling.last).passive();
    hot.pose(pose).key(cavity.heating.last).alpha(alpha).key(cavity.cooling.first);
    hot.key(cavity.cooling.last).alpha(0);
}

Pose filling(const Rect& box, const Art& picture) {
    return {box.centre().x, box.centre().y, box.width / picture.box().width,
            box.height / picture.box().height};
}

/// The whole front answers, so that a child who taps the oven and not its door is understood too.
Symbol doorZone(const Rect& front, const Rect& leaf) {
    Timeline t("DoorZone");
    t.add(zone(front));
    t.add("leaf", zone(leaf));
    return t;
}

// Swing 2 opens for the cakes and swing 3 shuts after them. With {183, 195} and {197, 206} the
// burst runs from 188 to 195, and the steam starts at 187, is thickest from 195 to 197 and has
// gone at 206.
void addFreshBake(Timeline& oven, const Cavity& cavity) {
    const Swing& opening = cavity.swings[2];
    const Point middle = cavity.box.centre();
    oven.add(props::twinkles(cavity.box.grown(-30), 7)).frames(cavity.cooling.first, opening.last);
    oven.add(props::sparkleBurst(cavity.box.width * 0.6)).frames(opening.first + 5, opening.last).at(middle);
    oven.add(props::steam(cavity.box.width * 0.8))
        .frames(opening.first + 4, cavity.swings[3].last)
        .passive()
        .at(middle.x, cavity.box.y + 90)
        .alpha(0)
        .key(opening.last)
        .alpha(0.85)
        .key(cavity.swings[3].first)
        .key(cavity.swings[3].last)
        .alpha(0);
}

}  // namespace

void addHeat(Timeline& oven, const Cavity& cavity) {
    const Art glow = art("recipes/oven/glow");
    addWhileHot(oven, cavity, glow, filling(cavity.box, glow), 1);
    const Art cold = art("recipes/oven/element", 0x9A8490);
    const Pose element{cavity.box.centre().x, cavity.box.y + 18, cavity.box.width * 0.8 / cold.box().width};
    oven.add(cold).pose(element);
    addWhileHot(oven, cavity, art(cold.path, 0xFF5A2B), element, 1);
}

void addFront(Timeline& oven, const Cavity& cavity) {
    const Art glow = art("recipes/oven/glow");
    addWhileHot(oven, cavity, glow, filling(cavity.box, glow), 0.07);

    const Rect front = cavity.box.grown(doorOverlap);
    const double openDoorWidth = cavity.openDoorWidth;
    const double outwards = cavity.hingedRight ? 1 : -1;
    const Point hinge = front.centre() + Point{outwards * front.width / 2, 0};
    Timeline inside("OpenOvenDoor");
    inside.add(art("recipes/oven/door_inside", *cavity.door.dye))
        .scale(openDoorWidth / drawnOpenWidth, front.height / 300);
    addDoor(oven, {cavity.door, inside, hinge, cavity.hingedRight},
            {cavity.swings.begin(), cavity.swings.end()});

    // The open leaf stands beyond the hinge, outside the front, so its zone is centred half a leaf
    // further out.
    const Rect ajar =
        Rect::around(hinge + Point{outwards * openDoorWidth / 2, 0}, openDoorWidth, front.height);
    // Swings alternate from a shut door: 0 and 2 get the front, 1 and 3 the open leaf. Each zone
    // lasts for one frame, so the oven has to be halted there to be tapped.
    bool shut = true;
    for (const Swing& swing : cavity.swings) {
        oven.add("open_hit", doorZone(front, shut ? front : ajar)).frame(swing.first);
        shut = !shut;
    }
    addFreshBake(oven, cavity);
}

void addLamp(Timeline& oven, const Cavity& cavity, Point at) {
    oven.add(art("recipes/oven/lamp", 0xC9BFCF)).at(at);
    addWhileHot(oven, cavity, art("recipes/oven/lamp", 0xFF7A33), props::poseAt(at), 1);
}

void addBubbles(Timeline& t, Point middle, double radius, Color colour, Swing frames) {
    constexpr int life = 12;
    // The last bubble is one that can still burst in time: for {1, 38} births run from 1 to 26,
    // since 26 + 12 is 38.
    for (int born = frames.first; born + life <= frames.last; born += 5) {
        // Angle and reach follow from the birth frame, so the pattern looks scattered yet is the
        // same on each build.
        const double angle = born * 2.4;
        const double reach = radius * (0.3 + 0.15 * (born % 4));
        t.add(art("recipes/oven/bubble", colour))
            .frames(born, born + life)
            .at(middle + Point{std::cos(angle), std::sin(angle) / 4} * reach)
            .scale(0.1)
            .key(born + life - 2, Ease::Out)
            .scale(1)
            .key(born + life)
            .scale(1.4)
            .alpha(0);
    }
}

void addDial(Timeline& t, Swing running) {
    t.add(art("recipes/oven/dial"));
    t.add(art("recipes/oven/dial_hand")).key(running.first).key(running.last, Ease::Linear).rotate(360);
}

}  // namespace recipes
