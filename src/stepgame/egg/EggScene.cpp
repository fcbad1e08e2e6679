/*
 * Lays out the scene in which the ingredients go into the bowl one by one. The helpers here show
 * the packs and wait for the child's taps, hovers and drags, while `BatterMaking` shows what the
 * bowl does in answer. The two are tied by frame numbers alone: each hover or drag that brings
 * something stands one frame before its pour or crack begins. If one is moved, the other has to
 * move with it.
 */
#include "stepgame/egg/EggScene.h"

#include "props/Ingredients.h"
#include "props/Kitchens.h"
#include "props/Motion.h"
#include "props/Move.h"
#include "props/Sparkles.h"
#include "stepgame/egg/BatterMaking.h"

namespace stepgame {

using namespace engine;
using namespace props;
using namespace egg;

namespace {

constexpr Point milkPlace{112, 392};
constexpr Point flourPlace{296, 384};
constexpr Point cartonPlace{236, 622};
constexpr Point sugarPlace{1130, 400};
constexpr Point saltPlace{936, 396};
constexpr Point scoopPlace{950, 640};
constexpr Point bakingPowderPlace{1170, 606};

Art ingredient(const char* name) {
    return art(std::string("props/ingredients/") + name);
}

/// A tap takes the look from its place; `held` is in the hand by the frame of the hover that brings it over.
void armTakeAndBring(Timeline& t, int tap, int hover, const Symbol& look, Point place, const Symbol& held) {
    // The look stands there from frame 1, long before its tap is due, so the counter is full from
    // the start.
    armTap(t, tap, {.look = look, .at = place, .since = 1, .hints = Tip::TIP7});
    armHover(t, hover, {place, mouth, mouthArea, held, Tip::TIP7});
}

void addEggs(Timeline& t) {
    // The frames just before the three cracks, which begin on 19, 43 and 67.
    constexpr int frames[] = {18, 42, 66};
    const auto addCarton = [&](const Symbol& layer) {
        t.add(layer).until(89).at(cartonPlace).passive().key(76).key(89, Ease::In).by(-420, 0);
    };
    // The back goes in before the eggs and the front after them, so the eggs sit inside the
    // carton. Both layers slide away together.
    addCarton(group({shadow(300, 66), ingredient("egg_carton_lid_open"), ingredient("egg_carton_back")}));
    double x = 86;
    for (int frame : frames) {
        armDrag(t, frame,
                {.look = ingredient("egg"),
                 .from = cartonPlace + Point{x, -8},
                 .to = mouth,
                 .target = mouthArea,
                 .follower = true,
                 .shadow = false,
                 .since = 1,
                 .until = frame + 23,
                 .hints = Tip::TIP7});
        // Sixteen frames after the drag is the last beat of the crack: for the first egg, frame 34
        // is frame 16 of a clip that began on 19.
        soundBetween(t, "Jidan", frame + 16, frame + 23, 1);
        // The eggs are taken from right to left, at 86, 0 and -86 from the carton's middle.
        x -= 86;
    }
    addCarton(ingredient("egg_carton_front"));
}

/// The scoop dips into the sugar and comes out full.
void addSugar(Timeline& t) {
    const Ingredient& scoop = ingredients::sugarScoop;
    // The empty scoop ends its dive in this pose and the full one sets out from it, so the change
    // does not show as a jump.
    const Pose dipped = poseAt(sugarPlace + Point{50, -132}, 1, -52);
    t.add(withShadow(scoop.empty())).until(107).at(scoopPlace).passive();
    Placement& diving = t.add(scoop.empty()).frames(108, 117).at(scoopPlace).passive();
    diving.key(113).pose(dipped).by(10, -70).key(117, Ease::In).pose(dipped);

    // The tap is on the sugar pot, but what comes to the hand is the full scoop.
    armTakeAndBring(t, 107, 125, ingredients::sugar.full(), sugarPlace, scoop.full());
    Placement& pot = t.add(withShadow(ingredients::sugar.full())).frames(108, 148).at(sugarPlace).passive();
    // The pot gives way as the scoop goes in, stands still until 132 and then slides off to the
    // right.
    squash(pot.key(116), ingredients::sugar.foot).key(132).key(148, Ease::In).by(320, 0);
    leave(t, scoop.full(), {.first = 108, .last = 125, .end = 117}, dipped);
}

/// The lid spins off before the tin goes to the hand.
void addBakingPowder(Timeline& t) {
    const Ingredient& tin = ingredients::bakingPowder;
    armTakeAndBring(t, 131, 149, tin.closed(), bakingPowderPlace, tin.full());
    squash(t.add(withShadow(tin.full())).frames(132, 142).at(bakingPowderPlace).passive(), tin.foot);
    leave(t, tin.full(), {.first = 132, .last = 149, .end = 142}, poseAt(bakingPowderPlace));
    trace(t, tin.looseLid(), 132, 148, [&](int frame) {
        // Runs from 0 to 1 while the lid flies. At 0.5 the lid is 110 to the right of its place on
        // the tin and has turned by 150 degrees.
        const double way = progress(frame, 133, 148);
        return poseAt(bakingPowderPlace + *tin.lidCentre + Point{220 * way, -170 * hump(way * 0.8)}, 1,
                      300 * way);
    });
}

Timeline timeline() {
    Timeline t("EggScene", lastFrame);
    t.add(kitchenCounter(Kitchen::Pancake));
    armTakeAndBring(t, 1, 2, ingredients::milk.full(), milkPlace, ingredients::milk.full());
    armTakeAndBring(t, 90, 91, ingredients::flour.full(), flourPlace, ingredients::flour.full());
    armTakeAndBring(t, 155, 156, ingredients::salt.full(), saltPlace, ingredients::salt.full());
    addEggs(t);
    addSugar(t);
    addBakingPowder(t);
    // The inner call runs first, so the filling of the bowl is on the timeline before the whisk,
    // which needs the contents it returns.
    addWhisking(t, addFillingBowl(t));
    soundBetween(t, "Yeti", 3, 17);
    soundBetween(t, "Dao", 92, 106);
    soundBetween(t, "Dao", 157, 164, 1);
    // Begins on frame 205, so the sparkles are already there when the scene is won on 210.
    t.add(sparkleBurst(260)).from(lastFrame - 5).at(mouth);
    winOn(t, lastFrame);
    return t;
}

}  // namespace

EggScene::EggScene() : StepScene(timeline(), {.sounds = sixSounds()}) {}

}  // namespace stepgame
