/*
 * Makes the clip that rubbing advances, in which a filling spreads over a pancake and a line of
 * syrup then runs across it. The clip stops itself on frame 1, and whoever holds it moves it on
 * frame by frame. The knife that goes with it is drawn here too.
 */
#include "stepgame/colourRub/CoatClip.h"

#include "engine/Clip.h"
#include "stepgame/Fillings.h"
#include "stepgame/tower/Tower.h"

namespace stepgame {

using namespace engine;

namespace {

/// The frame on which each cream covers the pancake. Chocolate is the stiffest.
constexpr std::array spreadFrames{42, 42, 66};
constexpr int drizzleFrames = 30;

Symbol rubArea() {
    Timeline t("RubArea", 30);
    t.add(roundZone(520, 260));
    t.add(art("stepgame/tower/spread_guide")).key(15).scale(0.92).key(30).scale(1);
    return t;
}

Symbol rubClip(int cream, int item) {
    const int spread = spreadFrames.at(static_cast<std::size_t>(cream - 1));
    const int complete = spread + drizzleFrames;
    // With a spread of 42 frames the coat is complete on 72 of 73, and with 66 on 96 of 97.
    Timeline t("RubClip", complete + 1);
    t.add("aa", rubArea());
    Placement& coat = t.add(tower::filling(cream, item)).from(2).passive().scale(0.2);
    for (int frame = 8; frame < spread; frame += 7) {
        const double share = 1.0 * frame / spread;
        // The coat swings from side to side, less and less as it grows. With a spread of 42 it is
        // at about -57 on frame 8 and at 45 on frame 15.
        coat.key(frame).scale(0.2 + 0.8 * share).at((frame % 2 ? 70 : -70) * (1 - share), 0);
    }
    coat.key(spread).scale(1).at(0, 0);

    const Rect line = tower::syrup(item).box();
    Placement& drizzle = t.add(tower::syrup(item)).from(spread + 1).passive();
    // The syrup is uncovered from a strip 16 wide at its left edge to its full width.
    drizzle.crop({line.x, line.y, 16, line.height}).key(complete, Ease::Linear).crop(line);
    t.script(1, [](Clip& self) {
        self.stop();
        // The clip itself gives up the pointer, so that rubbing is reported for its child `aa`.
        self.takesPointer = false;
    });
    t.script(spread, [](Clip& self) { self.clip("aa").stop(); });
    return t;
}

}  // namespace

Symbol coatClip(int item) {
    const auto rub = [item](int cream) { return rubClip(cream, item); };
    return creamDisplay("CoatClip", rub, "mc");
}

Symbol loadedKnife(int cream, int item) {
    Timeline t("LoadedKnife");
    t.add(art("props/tools/palette_knife", itemColour(item))).at(84, -34).rotate(64).scale(0.9);
    t.add(art("props/vessels/dollop", fillingColour(cream, item))).at(0, -4).scale(0.66);
    t.add(syrupFruit(item)).at(2, -46).scale(0.7);
    return t;
}

}  // namespace stepgame
