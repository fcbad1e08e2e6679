/*
 * Holds the measured looks of all goods and what both fetching stages share: silhouettes, hints
 * and the drag member. A good is scaled to fit a space and set down by its foot, and the same
 * counter scale serves the silhouette and the thing in the hand, so the two match at the drop. The
 * stages pass in a callback that runs after each placement.
 */
#include "recipes/fetching/Goods.h"

#include <algorithm>

#include "props/Ingredients.h"
#include "props/Motion.h"
#include "props/Tools.h"
#include "props/Vessel.h"
#include "recipes/Lifting.h"
#include "recipes/Looks.h"

namespace recipes {

using namespace engine;

namespace {

// The upper limit of the scale, which keeps small goods from being blown up to fill their space.
constexpr double largestScale = 0.85;
constexpr double widthOnCounter = 196;
constexpr double heightOnCounter = 160;

Good pack(const props::Ingredient& ingredient) {
    const Rect open = ingredient.full().box();
    // The lid counts towards the size only if the ingredient has a lid position; otherwise the
    // open box is the whole size.
    const Rect box = ingredient.lidCentre ? open.united(ingredient.lid().box()) : open;
    return {ingredient.closed(), box.width, box.height, ingredient.foot};
}

Good picture(const std::string& name) {
    const Art look = art("props/ingredients/" + name);
    // A picture touches the ground 3 above its lower edge.
    return {look, look.box().width, look.box().height, look.box().bottom() - 3};
}

}  // namespace

Pose Good::standing(Point on, double maxWidth, double maxHeight) const {
    // The tightest of the three limits wins, so the shape is kept. The sieve, 400 by 150, in a
    // space of 196 by 160 gets min(0.85, 0.49, 1.07) = 0.49. Width and height must not be 0.
    const double scale = std::min({largestScale, maxWidth / width, maxHeight / height});
    return props::poseAt(on - Point{0, foot * scale}, scale);
}

Pose Good::held() const {
    // Only the scale is taken from standing; the position stays at the origin, where the
    // silhouette's look lies too.
    return props::poseAt({}, standing({}, widthOnCounter, heightOnCounter).scaleX);
}

const Goods& goods() {
    using namespace props::ingredients;
    // Built on the first call and kept, so references to its members stay valid. The initialisers
    // have to follow the order of the fields in Goods.
    static const Goods all{
        .flour = pack(flour),
        .sugar = pack(sugar),
        .butter = picture("butter_wrapped"),
        .eggs = picture("egg_carton"),
        .milk = pack(milk),
        .vanilla = pack(vanilla),
        .colours = picture("food_colours"),
        .chocolate = picture("chocolate"),
        .salt = pack(salt),
        .bakingPowder = pack(bakingPowder),
        .icingSugar = pack(icingSugar),
        .creamCheese = pack(creamCheese),
        .sieve = {props::posed(props::sieve(colours::sieve), props::poseAt({-66, 0})), 400, 150, 85},
        .mixer = {props::posed(props::handMixer(props::palette::orange).still, props::poseAt({}, 1, 32)), 310,
                  270, 104},
        .sprinkles = pack(sprinkles),
        .oil = pack(oil)};
    return all;
}

Placement& addSilhouette(Layout& stage, int number, const Good& good, Point on) {
    const double scale = good.held().scaleX;
    Timeline t("Silhouette", silhouetteAway);
    // Away it has no box at all, so that nothing carried meets it, however far the finger goes.
    t.add(props::shadow(good.width * scale * 1.1, good.foot * scale - 4)).frame(1);
    t.add("look", good.look).frame(1).pose(good.held());
    t.stop(1);
    // Raised by the scaled foot, so that the good's foot, not its origin, meets the point.
    return stage.add(numbered("obj", number), t).at(on - Point{0, good.foot * scale}).alpha(0.5);
}

void hintAtDoor(const std::string& door) {
    hand().show(above(door, 100), props::tapHint(), root().child(door).toStage({0, 40}));
}

void hintAtFetching(const std::string& object, int number) {
    hand().carry(above(object, 100), root().child(object), root().child(numbered("obj", number)));
}

DragMember fetchingMember(int number, const Good& good, const std::string& carried, const Pose& kept,
                          std::function<void()> placed) {
    const std::string silhouette = numbered("obj", number);
    // The callbacks outlive this call, so they capture names and poses by value.
    return {.zone = silhouette,
            .takeSound = "click11",
            .dropSound = "objectPut",
            .missSound = MissSound::AtRelease,
            .preview = silhouette,
            .previewAfterMiss = 0.5,
            .onTake =
                [=, held = good.held()] {
                    easeLook(carried, held, 0.15);
                    const Node& target = root().child(silhouette);
                    // A silhouette of the waiting set is hidden, and then no target is pointed
                    // out.
                    if (target.visible) hand().tap(above(silhouette, 200), target);
                },
            .onDrop =
                [=] {
                    settleInto(silhouette, carried);
                    // Counted before `placed` runs, because both stages decide by the new nxt
                    // whether they go on or finish.
                    ++state().nxt;
                    placed();
                },
            .onMiss = [=] { easeLook(carried, kept, 0.4); }};
}

}  // namespace recipes
