#include "stepgame/egg/EggScene.h"

#include "props/Bowl.h"
#include "props/Kitchens.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "stepgame/Arming.h"
#include "stepgame/Batter.h"

namespace stepgame {

using namespace engine;
using namespace props;

namespace {

constexpr int lastFrame = 210;
constexpr int whiskFrame = 165;
constexpr Point mouth = batterBowlPlace - Point{0, 70};
constexpr Extent mouthArea{400, 330};
constexpr Point leftExit{-170, 260};
constexpr Point rightExit{1450, 260};

constexpr Point milkPlace{112, 392};
constexpr Point flourPlace{296, 384};
constexpr Point cartonPlace{236, 622};
constexpr Point sugarPlace{1130, 400};
constexpr Point saltPlace{936, 396};
constexpr Point scoopPlace{950, 640};
constexpr Point bakingPowderPlace{1170, 606};
constexpr Point whiskPlace{1040, 470};

Art ingredient(const char* name) {
    return art(std::string("props/ingredients/") + name);
}

/// The bowl, as one self-playing clip for each ingredient: a pour may outlast the scene's frames for it.
class Mixing {
public:
    explicit Mixing(Timeline& scene) : scene_(scene) {
        scene.add(batterBowl().shadow()).at(batterBowlPlace);
        scene.add(batterBowl().holding(contents)).until(2).at(batterBowlPlace).passive();
    }

    void pour(int first, int until, const Ingredient& pack, int flowFrames, Point exit,
              const Contents& after) {
        const Move move{.first = 1, .last = flowFrames + 14, .start = 5, .end = 5 + flowFrames, .to = exit};
        add(first, until, move.last, bowl().pour(pack, move, after));
    }

    void crack(int first, int until, Point spot) {
        const Move move{.first = 1, .last = 23, .beats = {6, 11, 16}, .side = Side::Left};
        add(first, until, move.last, bowl().crack(move, contents.with(yolk(spot))));
    }

    Bowl bowl() const { return Bowl(batterBowl(), contents, batterBowlPlace); }

    Contents contents = bananaSlices();

private:
    void add(int first, int until, int frames, const Bowl& story) {
        Timeline t("BatterBowl", frames);
        story.addTo(t);
        scene_.add(playedOnce(t)).frames(first, until).passive();
        contents = story.contents();
    }

    Timeline& scene_;
};

void addIngredientsToBowl(Mixing& mixing) {
    const Contents& now = mixing.contents;
    const auto withHeap = [&](Color colour, Point spot, double size) {
        return now.with(heap(colour, spot, size));
    };
    mixing.pour(3, 18, ingredients::milk, 7, leftExit, bananaSlices(4).filled(0.45, palette::cream));
    mixing.crack(19, 42, {-0.5, 0.3});
    mixing.crack(43, 66, {0.05, 0.45});
    mixing.crack(67, 91, {0.55, 0.25});
    mixing.pour(92, 125, ingredients::flour, 13, leftExit, withHeap(palette::cream, {-0.25, -0.25}, 1.05));
    mixing.pour(126, 149, ingredients::sugarScoop, 10, rightExit, withHeap(0xFFEAF2, {0.42, -0.2}, 0.7));
    mixing.pour(150, 156, ingredients::bakingPowder, 8, rightExit, withHeap(0xFFF3D6, {0.1, 0.2}, 0.5));
    mixing.pour(157, whiskFrame, ingredients::salt, 8, rightExit,
                withHeap(palette::white, {-0.3, 0.35}, 0.34));
}

/// A tap takes the look from its place; `held` is in the hand by the frame of the hover that brings it over.
void armTakeAndBring(Timeline& t, int tap, int hover, const Symbol& look, Point place, const Symbol& held) {
    armTap(t, tap, {.look = look, .at = place, .since = 1, .hints = Tip::TIP7});
    armHover(t, hover, {place, mouth, mouthArea, held, Tip::TIP7});
}

void addEggs(Timeline& t) {
    constexpr int frames[] = {18, 42, 66};
    const auto addCarton = [&](const Symbol& layer) {
        t.add(layer).until(89).at(cartonPlace).passive().key(76).key(89, Ease::In).by(-420, 0);
    };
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
                 .hints = Tip::TIP7});
        soundBetween(t, "Jidan", frame + 16, frame + 23, 1);
        x -= 86;
    }
    addCarton(ingredient("egg_carton_front"));
}

/// The scoop dips into the sugar and comes out full.
void addSugar(Timeline& t) {
    const Ingredient& scoop = ingredients::sugarScoop;
    const Pose dipped = poseAt(sugarPlace + Point{50, -132}, 1, -52);
    t.add(withShadow(scoop.empty())).until(107).at(scoopPlace).passive();
    Placement& diving = t.add(scoop.empty()).frames(108, 117).at(scoopPlace).passive();
    diving.key(113).pose(dipped).by(10, -70).key(117, Ease::In).pose(dipped);

    armTakeAndBring(t, 107, 125, ingredients::sugar.full(), sugarPlace, scoop.full());
    Placement& pot = t.add(withShadow(ingredients::sugar.full())).frames(108, 148).at(sugarPlace).passive();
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
        const double way = progress(frame, 133, 148);
        return poseAt(bakingPowderPlace + *tin.lidCentre + Point{220 * way, -170 * hump(way * 0.8)}, 1,
                      300 * way);
    });
}

/// Held just above its wires, so that they are in the batter when the finger is.
Tool heldWhisk() {
    constexpr Point grip{0, 96};
    Tool tool = whisk(palette::blue);
    Timeline t("Whisk");
    t.add(tool.still).at(grip * -1);
    tool.still = tool.running = t;
    tool.tip = tool.tip - grip;
    return tool;
}

void addWhisking(Timeline& t, const Mixing& mixing) {
    constexpr int stirStart = 179;
    constexpr int stirEnd = 202;
    const Tool tool = heldWhisk();
    const Vessel jar = glassCup(1.4);
    const auto addInJar = [&](const Symbol& piece, int until) -> Placement& {
        return t.add(piece)
            .frames(157, until)
            .at(whiskPlace + Point{330, 0})
            .passive()
            .key(164, Ease::Out)
            .at(whiskPlace);
    };
    addInJar(group({jar.shadow(), jar.holding({})}), 178).key(168).key(178, Ease::In).by(360, 0);
    addInJar(tool.still, whiskFrame - 1);
    armDrag(t, whiskFrame,
            {.look = tool.still,
             .from = whiskPlace,
             .to = mouth,
             .target = mouthArea,
             .shadow = false,
             .hints = Tip::TIP7});

    Timeline whisked("BatterBowl", lastFrame - whiskFrame);
    const Contents lumpy{
        0.6,
        0xFFF0C8,
        {heap(palette::cream, {-0.3, -0.1}, 0.7), heap(0xFFEAF2, {0.45, 0}, 0.45), yolk({0.05, 0.4})}};
    mixing.bowl()
        .stir(tool, {.first = 1, .last = stirStart - whiskFrame}, lumpy)
        .blend(stirStart - whiskFrame, stirEnd - whiskFrame, pancakeBatter())
        .addTo(whisked);
    t.add(whisked).from(whiskFrame + 1).inStep().passive();

    Timeline dipped("DippedWhisk");
    dipped.add(tool.still);
    dipped.add(art("props/effects/fold", palette::batter)).at(tool.tip);
    armStir(t, stirStart, stirEnd, {.at = mouth, .held = looks("Whisk", {tool.still, dipped})});
    Timeline lifted("LiftedWhisk", lastFrame - stirEnd);
    lifted.add(tool.still).key(lastFrame - stirEnd, Ease::In).by(160, -520).rotate(30);
    fromHand(t.add(lifted).frames(stirEnd + 1, lastFrame - 1).at(mouth).inStep(), mouth);
}

Timeline timeline() {
    Timeline t("EggScene", lastFrame);
    t.add(kitchenCounter(Kitchen::Pancake));
    Mixing mixing(t);
    armTakeAndBring(t, 1, 2, ingredients::milk.full(), milkPlace, ingredients::milk.full());
    armTakeAndBring(t, 90, 91, ingredients::flour.full(), flourPlace, ingredients::flour.full());
    armTakeAndBring(t, 155, 156, ingredients::salt.full(), saltPlace, ingredients::salt.full());
    addEggs(t);
    addSugar(t);
    addBakingPowder(t);
    addIngredientsToBowl(mixing);
    addWhisking(t, mixing);
    soundBetween(t, "Yeti", 3, 17);
    soundBetween(t, "Dao", 92, 106);
    soundBetween(t, "Dao", 157, 164, 1);
    t.add(sparkleBurst(260)).from(lastFrame - 5).at(mouth);
    winOn(t, lastFrame);
    return t;
}

}  // namespace

EggScene::EggScene() : StepScene(timeline(), {.sounds = sixSounds()}) {}

}  // namespace stepgame
