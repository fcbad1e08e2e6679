/*
 * Turns descriptions of gestures into what a step scene needs on a given frame. The arm functions
 * place the zones, the item and the hints under fixed or given names, then add a script on that
 * frame which calls the StepScene method for the gesture. The other helpers add sounds, hints and
 * transitions to the same timeline. Scripts run after these calls have returned, so they capture
 * copies of what they use.
 */
#include "stepgame/Arming.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "props/Hints.h"
#include "quarnel/MusicController.h"
#include "stepgame/StepScene.h"

namespace stepgame {

using namespace engine;

namespace {

Symbol area(Extent extent) {
    return zone(extent.width, extent.height);
}

/// The look until its turn comes, and the shadow that it then leaves behind.
template <class Turn>
void addWaiting(Timeline& t, int frame, const Turn& turn, Point at) {
    // With since 10 and frame 25 the look stands from 10 to 24, and the item replaces it on 25.
    // Without an earlier since there is nothing to show.
    if (turn.since && *turn.since < frame) {
        t.add(turn.shadow ? withShadow(turn.look) : turn.look)
            .frames(*turn.since, frame - 1)
            .at(at)
            .passive();
    }
    if (turn.shadow) t.add(turn.item + "_shadow", shadowOf(turn.look)).frame(frame).at(at).passive();
}

}  // namespace

void armDrag(Timeline& t, int frame, const Drag& drag) {
    t.add("hit", area(drag.target)).frame(frame).at(drag.to);
    addWaiting(t, frame, drag, drag.from);
    if (drag.follower) t.add("gensui2", drag.look).frame(frame).at(drag.from);
    // With a follower the picture goes into "gensui2", and the item becomes a bare zone the size
    // of the look's press box.
    const Symbol look = drag.follower ? zone(pressBox(drag.look, {0, 0})) : drag.look;
    // Without until the item is there for the arming frame alone.
    t.add(drag.item, item(look)).frames(frame, drag.until.value_or(frame)).at(drag.from);
    addHints(t, frame, props::dragHint(drag.from, drag.to), drag.to, drag.hints);
    t.script<StepScene>(frame, [name = drag.item, follower = drag.follower](StepScene& scene) {
        scene.onOneTargetDownUp(name, follower ? "gensui2" : "");
    });
}

void armTap(Timeline& t, int frame, const Tap& tap) {
    addWaiting(t, frame, tap, tap.at);
    t.add(tap.item, item(tap.look, tap.area)).frames(frame, tap.until.value_or(frame)).at(tap.at);
    t.add("tip", hintClip(props::tapHint(), tap.hints)).frame(frame).at(tap.at);
    t.script<StepScene>(frame, [name = tap.item](StepScene& scene) { scene.onGoToTimeline(name); });
}

void armHover(Timeline& t, int frame, const Hover& hover) {
    // There is no item to press: the zone itself is what the scene gets, and the held picture is
    // separate.
    t.add("aa", area(hover.area)).frame(frame).at(hover.to);
    if (hover.held) t.add("gensui", *hover.held).frame(frame).at(hover.from).tier(Tier::Hint);
    t.add("tip", hintClip(props::dragHint(hover.from, hover.to), hover.hints)).frame(frame);
    t.script<StepScene>(frame, [](StepScene& scene) { scene.onGoToTimeline("aa", true); });
}

void armSwipe(Timeline& t, int frame, const Swipe& swipe) {
    // Two zones of one size mark the swipe, "aa" at its start and "hit" at its end.
    t.add("hit", area(swipe.area)).frame(frame).at(swipe.to);
    t.add("aa", area(swipe.area)).frame(frame).at(swipe.from);
    t.add("tip", hintClip(props::swipeHint(swipe.from, swipe.to))).frame(frame);
    t.script<StepScene>(frame, [sound = swipe.sound](StepScene& scene) { scene.moveObj(sound); });
}

void armStir(Timeline& t, int first, int last, const Stir& stir) {
    t.add("g", roundZone(stir.area.width, stir.area.height)).frames(first, last).at(stir.at);
    if (stir.held) t.add("gensui", *stir.held).frames(first, last).at(stir.at).tier(Tier::Hint);
    // No hint clip, since arming a stir stops those.
    t.add("stirTip", props::stirHint(stir.area.width / 4, stir.area.height / 7))
        .frames(first, last - 1)
        .at(stir.at);
    t.script<StepScene>(first, [=, sound = stir.sound](StepScene& scene) { scene.lv33(first, last, sound); });
    t.script(last, &StepScene::removelv3333);
}

void winOn(Timeline& t, int frame) {
    t.script(frame, &StepScene::showWin);
}

void soundBetween(Timeline& t, const std::string& sound, int first, int last, std::optional<int> count) {
    // Without a count the sound loops until the script on last stops it; with one it may end
    // sooner, and is cut off there if it has not.
    t.script(first, [=](Clip&) { quarnel::music().play(sound, count.value_or(Sounds::forever)); });
    t.script(last, [=](Clip&) { quarnel::music().stop(sound); });
}

void addHints(Timeline& t, int frame, const Symbol& gesture, Point target, Tip kind) {
    // The gesture contains its own points and needs no position, unlike the arrow, which is put on
    // the target and starts hidden.
    t.add("tip", hintClip(gesture, kind)).frame(frame);
    t.add("tip2", hintClip(props::arrowHint(), kind)).frame(frame).at(target).hidden();
}

Symbol choiceHint(const std::vector<Point>& places) {
    constexpr int tapFrames = 28;
    // The places share one loop in equal parts: with three it lasts 84 frames, and the hand taps
    // on 1 to 28, 29 to 56 and 57 to 84.
    Timeline t("ChoiceHint", tapFrames * static_cast<int>(places.size()));
    int first = 1;
    for (Point place : places) {
        t.add(props::tapHint()).frames(first, first + tapFrames - 1).at(place);
        first += tapFrames;
    }
    return hintClip(t);
}

// Plays a motion and lets it melt into what follows. For 10 to 40 the clip is "motion10" and stays
// placed until 48, and the script on 41 decides how it goes. The number in the name keeps motions
// with different first frames apart.
void addMotion(Timeline& t, const Symbol& motion, int first, int last) {
    constexpr int meltingFrames = 8;
    const std::string name = numbered("motion", first);
    t.add(name, motion).frames(first, last + meltingFrames).passive();
    t.script(last + 1, [name](Clip& scene) {
        Clip& replaced = scene.clip(name);
        // A motion that has stopped goes at once; one still playing is raised and faded out.
        if (!replaced.playing()) return replaced.remove();
        replaced.raise();
        // Seven frames from last + 1 end on the last frame of the placement, so the fade is not
        // cut short.
        tween(replaced, (meltingFrames - 1.0) / frameRate, {.alpha = 0}, Ease::In)
            .then(replaced, &Node::remove);
    });
}

// Makes a node start where the player's hand left it and glide to its place. The pointer's offset
// from grip is added to the resting place: with rest (300, 400), grip (280, 380) and pointer (500,
// 200) it starts at (520, 220).
Placement& fromHand(Placement& placement, Point grip) {
    // Read right away, so the position must be set on the placement before this call.
    const Point rest{placement.latestKey().pose.x, placement.latestKey().pose.y};
    return placement.setUp([=](Node& node) {
        node.setPosition(rest + stage().pointer() - grip);
        tween(node, 0.2, {.x = rest.x, .y = rest.y});
    });
}

}  // namespace stepgame
