/*
 * Shows the cooking, from the jug of water to the finished jelly, and then the stove's departure.
 * The stove and its saucepan run in step with the scene, so their frame numbers are the scene's
 * own. Up to the end of the stirring the stove stands 350 to the right of its final place. Things
 * armed on the stage add that shift, while things inside the stove's symbol leave it out.
 */
#include "stepgame/sevenBowls/Stove.h"

#include <cmath>

#include "props/Bowl.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "stepgame/Fillings.h"
#include "stepgame/Portions.h"
#include "stepgame/Utensils.h"

namespace stepgame::sevenBowls {

using namespace engine;
using namespace props;

namespace {

constexpr int lightFrame = 21;
constexpr int powderFrame = 22;
constexpr int spoonFrame = 41;
constexpr int stirStart = 51;
constexpr int offFrame = 88;

constexpr Point panPlace = stovePlace - Point{0, 112};
constexpr Point knobPlace = stovePlace + Point{0, 82};
/// The stove has the middle of the worktop until the bowls come.
constexpr Point whileCooking{350, 0};
// The pan's opening as the stage sees it during the cooking. Inside the stove's symbol plain mouth
// is used.
constexpr Point cookingMouth = mouth + whileCooking;
constexpr Point outOfSight{400, -200};
constexpr Point jugPlace{200, 520};
constexpr Point packetPlace{1060, 450};
constexpr Point stripPlace = packetPlace - Point{0, 77};
constexpr Point spoonPlace{1060, 630};
constexpr Extent mouthArea{380, 300};
constexpr Extent knobArea{170, 140};

constexpr VesselShape saucepanShape{"saucepan", {137, -40}, 100, -10, -36, {104, 110, 115, 119, 121}};
constexpr Ingredient water = ingredients::jug.dyed(0xA8DDF5);

Art piece(const char* name) {
    return art(std::string("stepgame/jelly/") + name, palette::violet);
}

Symbol packet() {
    Timeline t("Packet");
    t.add(piece("packet"));
    t.add(jelly(1)).at(0, 10).scale(0.8);
    return t;
}

Symbol flames() {
    constexpr int period = 12;
    Timeline t("Flames", period);
    for (int flame = -4; flame <= 4; ++flame) {
        // Nine flames lie along the front of an oval. The middle one is lowest, at (0, 24), and
        // the outermost are at about x 127 and -127, y -6.
        const Point at{128 * std::sin(flame * 0.36), -10 + 34 * std::cos(flame * 0.36)};
        trace(t, piece("flame"), 1, period, [&](int frame) {
            // The shift of 0.7 from one flame to the next keeps them from flickering in unison.
            const double flicker = hump(2.0 * frame / period + 0.7 * flame);
            return Pose{at.x, at.y, 0.9 - 0.08 * flicker, 0.9 + 0.16 * flicker, 4.0 * flame};
        });
    }
    return t;
}

/// The knob turns and the flames rise, or the other way round.
Symbol switching(bool on) {
    Timeline t("Switching", 9);
    // The flag serves as the opacity: switching on goes from 0 to 1, switching off from 1 to 0.
    t.add(flames()).at(stovePlace).alpha(!on).key(9).alpha(on);
    t.add(piece("knob")).at(knobPlace).rotate(on ? 0 : 90).key(9, Ease::Back).rotate(on ? 90 : 0);
    return playedOnce(t);
}

Symbol saucepan(const props::Tool& spoon) {
    const Contents plain{0.75, water.colour};
    const Contents powdered = plain.with(heap(clearJelly, {}, 1.1));
    const Pourable powder(packet(), packet(), {{-50, -62}, 100, Flow::Powder}, clearJelly);
    // The packet waits at (1060, 450) on the stage. The stove's shift is taken off, giving (710,
    // 450) in here, so the pour starts exactly where the packet was tapped.
    const Move fromPacket{.first = powderFrame + 1,
                          .last = spoonFrame,
                          .start = 28,
                          .end = 36,
                          .from = packetPlace - whileCooking,
                          .to = outOfSight};
    Timeline t("Saucepan", firstMouldFrame);
    // The steps follow one another without overtaking: water up to 21, powder from 23 to 41, the
    // spoon from 42 to 51, then the blend until stirEnd. From the first ladle on, the level sinks
    // from 0.9 to 0.1 while the bowls are filled.
    Bowl({&saucepanShape, palette::red, 1.1}, {}, panPlace)
        .pour(water,
              {.first = 2,
               .last = lightFrame,
               .start = 6,
               .end = 16,
               .to = outOfSight,
               .held = {.mirrored = true}},
              plain)
        .pour(powder, fromPacket, powdered)
        .stir(spoon, {.first = spoonFrame + 1, .last = stirStart},
              {0.8, mix(water.colour, clearJelly, 0.3), {heap(clearJelly, {-0.3, 0}, 0.6)}})
        .blend(stirStart, stirEnd, {0.9, clearJelly, {swirl(clearJelly)}})
        .change(firstLadleFrame, stoveLeaves, {0.1, clearJelly})
        .addTo(t);
    return t;
}

void addPacket(Timeline& t) {
    Timeline closed("ClosedPacket");
    closed.add(packet());
    // The strip is placed relative to the packet, at (0, -77), which is the point where its flight
    // begins once the packet is open.
    closed.add(piece("packet_strip")).at(stripPlace - packetPlace);
    armTap(t, powderFrame, {.look = closed, .at = packetPlace, .item = "bb", .since = 1});
    trace(t, piece("packet_strip"), powderFrame + 1, spoonFrame - 1, [](int frame) {
        const double way = progress(frame, powderFrame, spoonFrame - 1);
        // The strip flies 420 to the right in an arc that is cut off at 0.8, so it does not come
        // back down to its starting height.
        return poseAt(stripPlace + Point{420 * way, -170 * hump(0.8 * way)}, 1, 320 * way);
    });
}

void addSpoon(Timeline& t, const props::Tool& spoon) {
    armDrag(t, spoonFrame,
            {.look = lyingDown(woodenSpoon().still, 84, 56),
             .from = spoonPlace,
             .to = cookingMouth,
             .target = mouthArea,
             .item = "bb",
             .since = 1});
    // The same spoon is handed to the saucepan's stir, so the tool keeps its look when the player
    // takes over on 51.
    armStirWith(t, spoon, stirStart, stirEnd, stirEnd + 10, cookingMouth - Point{0, 30}, clearJelly);
}

Symbol stove(const props::Tool& spoon) {
    Timeline t("Stove", firstMouldFrame);
    t.add(group({shadow(460, 124), piece("stove")})).at(stovePlace);
    t.add(saucepan(spoon)).inStep();
    // The knob is drawn three times in turn: still until 21, turning on from 22 and turning off
    // from 89. Each begins on the frame after a tap.
    t.add(piece("knob")).until(lightFrame).at(knobPlace);
    t.add(switching(true)).frames(lightFrame + 1, offFrame);
    t.add(switching(false)).from(offFrame + 1);
    t.add(simmering(clearJelly, 100)).frames(stirEnd - 6, offFrame).at(mouth + Point{0, 10});
    t.add(steam(200)).frames(powderFrame, firstLadleFrame).at(mouth);
    t.add(sparkleBurst(200)).frames(stirEnd + 1, offFrame).at(mouth);
    return t;
}

}  // namespace

void addStove(Timeline& t) {
    const props::Tool spoon = heldLow(woodenSpoon());
    // The stove slides from the middle to its final place between stirEnd and frame 85, three
    // frames before the tap that switches it off.
    leaveWithStove(t.add(stove(spoon)).inStep().at(whileCooking).key(stirEnd).key(offFrame - 3).at(0, 0));
    // The jug is mirrored here as it is in the saucepan's pour, so it does not flip over when it
    // is let go.
    armDrag(t, 1,
            {.look = props::posed(water.full(), {.scaleX = -1}),
             .from = jugPlace,
             .to = cookingMouth,
             .target = mouthArea});
    soundBetween(t, "Yeti", 2, 20);
    // The two taps hit the same knob in different places: shifted by 350 while the stove is in the
    // middle, and unshifted after it has moved.
    armTap(t, lightFrame, {.look = nothing(), .at = knobPlace + whileCooking, .area = knobArea});
    armTap(t, offFrame, {.look = nothing(), .at = knobPlace, .area = knobArea});
    addPacket(t);
    addSpoon(t, spoon);
}

// The stove and the last ladle both go through here, so they leave at one speed. They hold still
// until stoveLeaves, then move 560 to the left and arrive two frames before their last one.
void leaveWithStove(Placement& placement) {
    placement.until(firstMouldFrame - 1)
        .passive()
        .key(stoveLeaves)
        .key(firstMouldFrame - 3, Ease::In)
        .by(-560, 0);
}

}  // namespace stepgame::sevenBowls
