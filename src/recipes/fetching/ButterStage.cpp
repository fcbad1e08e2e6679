/*
 * Lets the wrapped butter leap in, waits for a tap and tears the wrapper. `begin` plays the clip
 * from frame 2 to its arrival on frame 18, where `Open_butter` frees the input and waits. The tap
 * steps on to frame 19, which finishes the stage.
 */
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/Looks.h"
#include "recipes/fetching/FetchingStages.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int arrivedFrame = 18;

/// The wrapper tears in two and flies off. The tap changes the stage at once, so this plays over the next
/// one.
Symbol tornWrapper() {
    constexpr int gone = 14;
    Timeline t("TornWrapper", gone);
    for (double side : {-1, 1}) {
        t.add(wrappedButter().look)
            .passive()
            .crop({side < 0 ? -200.0 : 0, -100, 200, 200})
            .key(gone / 2, Ease::Out)
            .at(side * 110, -70)
            .rotate(side * 28)
            .key(gone, Ease::In)
            .at(side * 170, -40)
            .rotate(side * 55)
            .scale(0.5)
            .alpha(0);
    }
    // Nothing else takes the wrapper off the root, so it removes itself once it has faded.
    t.script(gone, [](Clip& wrapper) { wrapper.remove(); });
    return t;
}

class ButterStage final : public KitchenStage {
public:
    void Open_butter() {
        blockInput(false);
        awaitTap("butter_mc", Point{304.15, 250}, butter_Touch);
    }

private:
    void begin() override { root().clip("butter_mc").gotoAndPlay(2); }

    static void butter_Touch() {
        host().playsound("objectPut");
        // Goes on the root, not into `butter_mc`, so that it can outlast the stage's own clip.
        root().add(tornWrapper().create()).setPosition(wrappedButter().at);
        props::burstSparkles(root(), wrappedButter().at, 200);
        root().clip("butter_mc").nextFrame();
    }
};

Symbol butterClip() {
    constexpr int landing = 12;
    constexpr double foot = 60;
    constexpr double leap = 520;
    Timeline t("ButterClip", arrivedFrame + 1);
    // Slides along the ground at the pace of the leap, so it stays below the butter.
    t.add(props::shadow(330, foot)).at(-leap, 0).key(landing, Ease::Linear).at(0, 0);
    Placement& butter = props::trace(t, wrappedButter().look, 1, landing, [](int frame) {
        const double share = props::progress(frame, 1, landing);
        // Halfway, with a share of 0.5, the butter is 260 to the left and tilted by -12 degrees;
        // at the landing both are 0.
        return props::poseAt({-leap * (1 - share), -170 * props::hump(share)}, 1, -24 * (1 - share));
    });
    props::squash(butter, foot, arrivedFrame - landing).until(t.frameCount());
    // Present on the waiting frame alone, to give the tap a wide target.
    t.add(zone(330, 170)).frame(arrivedFrame);
    t.stop(1);
    endOn(t, arrivedFrame, &ButterStage::Open_butter);
    endOn(t, arrivedFrame + 1, &KitchenStage::finish);
    return t;
}

}  // namespace

void addButterStage(Timeline& root) {
    Layout stage(root, 2);
    stage.add("butter_mc", butterClip()).at(wrappedButter().at);
    stage.behaviour<ButterStage>();
}

}  // namespace recipes
