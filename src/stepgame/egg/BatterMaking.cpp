/*
 * Shows what happens in the bowl, from the first milk to the finished batter. `addFillingBowl`
 * lays one clip after another on the scene, each starting with the contents that the one before
 * left behind. `addWhisking` takes the final contents, brings in the whisk and lets the child stir
 * them into batter. The frame numbers are those of the whole scene and have to agree with the taps
 * and drags in `EggScene`.
 */
#include "stepgame/egg/BatterMaking.h"

#include "props/Bowl.h"
#include "stepgame/Utensils.h"

namespace stepgame::egg {

using namespace engine;
using namespace props;

namespace {

constexpr int whiskFrame = 165;
constexpr int stirStart = 179;
constexpr int stirEnd = 202;
constexpr Point leftExit{-170, 260};
constexpr Point rightExit{1450, 260};
constexpr Point whiskPlace{1040, 470};
constexpr Color sugarTint = 0xFFEAF2;

/// The bowl, as one self-playing clip for each ingredient: a pour may outlast the scene's frames for it.
class Mixing {
public:
    // The shadow stays throughout, but the resting bowl ends on frame 2, since the first pour
    // brings its own from frame 3.
    explicit Mixing(Timeline& scene) : scene_(scene) {
        scene.add(batterBowl().shadow()).at(batterBowlPlace);
        scene.add(batterBowl().holding(contents)).until(2).at(batterBowlPlace).passive();
    }

    void pour(int first, int until, const Ingredient& pack, int flowFrames, Point exit,
              const Contents& after) {
        // Counted in the clip's own frames. Milk with 7 flow frames pours from 5 to 12 and ends on
        // 21, though the scene gives it only the 16 frames from 3 to 18.
        const Move move{.first = 1, .last = flowFrames + 14, .start = 5, .end = 5 + flowFrames, .to = exit};
        add(first, until, move.last, bowl().pour(pack, move, after));
    }

    void crack(int first, int until, Point spot) {
        const Move move{.first = 1, .last = 23, .beats = {6, 11, 16}, .side = Side::Left};
        add(first, until, move.last, bowl().crack(move, contents.with(yolk(spot))));
    }

    // What the bowl holds after the steps added so far. It changes with each step, so these must
    // be added in the order in which they play.
    Contents contents = bananaSlices();

private:
    Bowl bowl() const { return Bowl(batterBowl(), contents, batterBowlPlace); }

    void add(int first, int until, int frames, const Bowl& story) {
        Timeline t("BatterBowl", frames);
        story.addTo(t);
        addMotion(scene_, playedOnce(t), first, until);
        // Taken from the finished story, so the next clip begins just as this one ends.
        contents = story.contents();
    }

    Timeline& scene_;
};

void addWhiskInJar(Timeline& t, const Symbol& whisk) {
    const Vessel jar = glassCup(1.4);
    // Jar and whisk slide in along the same path, so the whisk seems to stand in the jar. Its
    // still picture ends one frame before the drag takes over at the same place.
    const auto slideIn = [&](const Symbol& piece, int until) -> Placement& {
        Placement& placed = t.add(piece).frames(157, until).passive();
        return placed.at(whiskPlace + Point{330, 0}).key(whiskFrame - 1, Ease::Out).at(whiskPlace);
    };
    slideIn(group({jar.shadow(), jar.holding({})}), stirStart - 1).key(168).key(178, Ease::In).by(360, 0);
    slideIn(whisk, whiskFrame - 1);
    armDrag(t, whiskFrame,
            {.look = whisk,
             .from = whiskPlace,
             .to = mouth,
             .target = mouthArea,
             .shadow = false,
             .hints = Tip::TIP7});
}

/// The whisk shows a first round by itself; the rest follows the finger.
Symbol whiskedBowl(const Tool& tool, const Contents& unmixed) {
    const std::vector lumps{heap(palette::cream, {-0.3, -0.1}, 0.7), heap(sugarTint, {0.45, 0}, 0.45),
                            yolk({0.05, 0.4})};
    Timeline t("BatterBowl", lastFrame - whiskFrame);
    // This clip starts one frame after `whiskFrame`, so taking that off turns a scene frame into
    // one of its own: the stir begins on 179 - 165 = 14 and ends on 202 - 165 = 37.
    Bowl(batterBowl(), unmixed, batterBowlPlace)
        .stir(tool, {.first = 1, .last = stirStart - whiskFrame}, {0.6, 0xFFF0C8, lumps})
        .blend(stirStart - whiskFrame, stirEnd - whiskFrame, pancakeBatter())
        .addTo(t);
    return t;
}

}  // namespace

Contents addFillingBowl(Timeline& t) {
    Mixing mixing(t);
    // A reference, not a copy: each heap is added to what the bowl holds at that moment.
    const Contents& now = mixing.contents;
    const auto withHeap = [&](Color colour, Point spot, double size) {
        return now.with(heap(colour, spot, size));
    };
    mixing.pour(3, 18, ingredients::milk, 7, leftExit, bananaSlices(4).filled(0.45, palette::cream));
    mixing.crack(19, 42, {-0.5, 0.3});
    mixing.crack(43, 66, {0.05, 0.45});
    mixing.crack(67, 91, {0.55, 0.25});
    mixing.pour(92, 125, ingredients::flour, 13, leftExit, withHeap(palette::cream, {-0.25, -0.25}, 1.05));
    mixing.pour(126, 149, ingredients::sugarScoop, 10, rightExit, withHeap(sugarTint, {0.42, -0.2}, 0.7));
    mixing.pour(150, 156, ingredients::bakingPowder, 8, rightExit, withHeap(0xFFF3D6, {0.1, 0.2}, 0.5));
    mixing.pour(157, whiskFrame, ingredients::salt, 8, rightExit,
                withHeap(palette::white, {-0.3, 0.35}, 0.34));
    return now;
}

void addWhisking(Timeline& t, const Contents& unmixed) {
    const Tool tool = heldLow(whisk(palette::blue));
    addWhiskInJar(t, tool.still);
    // Kept in step with the scene, because the finger's stirring moves the scene's frames and the
    // batter has to follow.
    t.add(whiskedBowl(tool, unmixed)).from(whiskFrame + 1).inStep().passive();
    armStirWith(t, tool, stirStart, stirEnd, lastFrame, mouth, palette::batter);
}

}  // namespace stepgame::egg
