/*
 * Cracks three eggs in turn, with two bowl clips that pass control to each other. A tap opens the
 * box and arms the drag of one egg. Dropping it plays the next stretch of `bowl_mc1`, whose end
 * starts the next stretch of `bowl_mc2`, whose end arms the following egg or finishes the stage.
 * `state().nxt` is the number of the egg whose turn it is.
 */
#include "props/Sparkles.h"
#include "recipes/Cues.h"
#include "recipes/eggs/Carton.h"
#include "recipes/eggs/EggStages.h"
#include "recipes/pour/Plans.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int eggLevel = 42;
constexpr Point crackingPlace{slid, 500};
constexpr Point sidePlace{slid, 530};
/// Where the shells pass from one clip to the other, from the side bowl.
constexpr Point overSideBowl{-70, -210};

// The first four are frames of the cracking bowl, the last two of the side bowl. The clips have
// separate timelines, so the two groups don't compare.
struct EggFrames {
    int firstKnock, secondKnock, opening, cracked;
    int landing, putAway;
};

// Stretches follow one another without a gap: the cracking bowl uses frames 2 to 43, 44 to 85 and
// 86 to 127, the side bowl 2 to 18, 19 to 35 and 36 to 53.
constexpr EggFrames eggFrames[eggsInCarton]{
    {8, 20, 29, 43, 10, 18},
    {50, 62, 70, 85, 27, 35},
    {92, 104, 113, 127, 44, 53},
};

class EggBoxStage final : public KitchenStage {
public:
    void next_bowl_play() {
        root().clip("bowl_mc2").playFromNextFrame();
        props::burstSparkles(*this, above("bowl_mc1", 60), 160);
    }

    // Counts first, then compares: after egg 3 the number is 4 and the stage finishes.
    void next_egg_take() { ++state().nxt <= eggsInCarton ? start_fun1() : finish(); }

private:
    void begin() override { egg_hit_start(); }

    void egg_hit_start() {
        awaitTap("itm1", above("itm1", 200), [this] { open_egg_bowl(); });
    }

    void open_egg_bowl() {
        root().clip("itm1").gotoAndStop(2);
        start_fun1();
    }

    void start_fun1() { drag.arm(egg_taken()); }

    static DragMember egg_taken() {
        const std::string egg = numbered("itm1.egg", state().nxt);
        // The egg in the box is hidden while the loose `egg`, added hidden to the stage, stands in
        // for it.
        return {.taken = egg,
                .dummy = "egg",
                .zone = "bowl_mc1.hit",
                .takeSound = "click11",
                .missSound = MissSound::OnArrival,
                .armedHint = above(egg, 180) + Point{20, 0},
                .heldHint = above("bowl_mc1", 300),
                .hiddenWhileAway = egg,
                .raises = false,
                .onDrop = release_fun};
    }

    // Moves on from the frame where the last egg left the bowl, so one drop plays one egg's
    // stretch.
    static void release_fun() { root().clip("bowl_mc1").playFromNextFrame(); }
};

Symbol eggCrackBowl() {
    // The handover point above the side bowl, seen from the cracking bowl's origin. Both clips
    // thus mean the same spot on the stage, and the shells seem to fly across in one piece.
    const Point shellsTo = standing(eggLevel, "bowl_mc2", sidePlace) + overSideBowl -
                           standing(eggLevel, "bowl_mc1", crackingPlace);
    Timeline t("EggCrackBowl", eggFrames[eggsInCarton - 1].cracked);
    t.stop(1);
    props::Bowl bowl(eggBowl());
    int first = 2;
    int count = 0;
    for (const EggFrames& egg : eggFrames) {
        // Collected in `bowl` first and added after the shadow, so that the shadow lies
        // underneath.
        bowl.crack({.first = first,
                    .last = egg.cracked,
                    .beats = {egg.firstKnock, egg.secondKnock, egg.opening},
                    .to = shellsTo,
                    .side = props::Side::Left},
                   crackedEggs(++count));
        soundOn(t, egg.firstKnock, "egg hit");
        soundOn(t, egg.secondKnock, "egg hit");
        soundOn(t, egg.opening, "egg");
        endOn(t, egg.cracked, &EggBoxStage::next_bowl_play);
        first = egg.cracked + 1;
    }
    t.add(eggBowl().shadow());
    bowl.addTo(t);
    // The drop target that `egg_taken` names as `bowl_mc1.hit`.
    t.add("hit", zone(300, 260));
    return t;
}

Symbol eggSideBowl() {
    constexpr Pose resting[eggsInCarton]{
        {-34, -38, 0.85, 0.85, -14}, {40, -36, 0.85, 0.85, 16}, {0, -12, 0.85, 0.85, 4}};
    const props::Vessel vessel = props::smallBowl(props::palette::pink);
    Timeline t("EggSideBowl", eggFrames[eggsInCarton - 1].putAway);
    t.stop(1);
    t.add(vessel.shadow());
    t.add(vessel.picture("back"));
    int first = 2;
    for (int i = 0; i < eggsInCarton; ++i) {
        const EggFrames& egg = eggFrames[i];
        // Falls to its resting pose, hops up by 18 and settles there again. Shells are added
        // between the back and front pictures of the bowl, so they lie inside it.
        t.add(props::eggShells())
            .from(first)
            .at(overSideBowl)
            .key(egg.landing, Ease::In)
            .pose(resting[i])
            .key(egg.landing + 3, Ease::Out)
            .by(0, -18)
            .key(egg.putAway, Ease::Bounce)
            .pose(resting[i]);
        soundOn(t, egg.landing, "objectPut");
        endOn(t, egg.putAway, &EggBoxStage::next_egg_take);
        first = egg.putAway + 1;
    }
    t.add(vessel.picture("front"));
    return t;
}

}  // namespace

void addEggBoxStage(Timeline& root) {
    Layout stage(root, eggLevel);
    const auto add = [&](const std::string& name, Symbol look, Point at) {
        stage.add(name, std::move(look)).at(waiting(eggLevel, name, at));
    };
    add("bowl_mc2", onDemand(eggSideBowl), sidePlace);
    add("bowl_mc1", onDemand(eggCrackBowl), crackingPlace);
    add("itm1", carton("EggBox"), {slid, 550});
    // Added last, so that it passes in front of both bowls and the box.
    stage.add("egg", art("props/ingredients/egg")).hidden();
    stage.behaviour<EggBoxStage>();
}

}  // namespace recipes
