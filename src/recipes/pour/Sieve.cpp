/*
 * Shows the sieve in the hand, hands it over to the bowl's clip and pours a pack through it.
 * `mesh` ties these together: the picture is drawn at that offset from the carrying point, and
 * both the handover and the lift over the bowl are worked out from the same offset.
 */
#include "recipes/pour/Sieve.h"

#include "engine/Text.h"
#include "engine/Tweens.h"
#include "props/Motion.h"
#include "recipes/Looks.h"
#include "recipes/Root.h"
#include "recipes/pour/ItemPoints.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

/// From the point by which the sieve is carried.
constexpr Point mesh{-76, 48};

/// It passes before the bowl on its way up, and only then sinks behind the bowl's front.
void settle(Clip& bowl, Point rest) {
    Node& carried = bowl.child("sieve");
    // The clip's own sieve takes over at the stage point where the carried item shows its mesh, so
    // that item must still stand where it was let go when this runs.
    carried.setPosition(bowl.fromStage(root().child(numbered("item", sieveItem)).toStage(mesh)));
    tween(carried, 0.2, {.x = rest.x, .y = rest.y - 70}).then(bowl, [&bowl, rest] {
        bowl.child("front").visible = true;
        tween(bowl.child("sieve"), 0.25, {.y = rest.y}, Ease::Bounce);
    });
}

}  // namespace

Ware wares::sieve() {
    const Symbol look = posed(props::sieve(colours::sieve), poseAt(mesh));
    return {look, look, posed(shadow(280), poseAt(mesh + Point{-28, 78}))};
}

Ware wares::sifted(const Ingredient& ingredient, Point bowlPlace) {
    // The item must have a pour pose, as the result is dereferenced unchecked. Taking off the
    // bowl's place turns the stage point into the bowl's own coordinates.
    const Point lifted = *pourPose(sieveItem) + mesh - bowlPlace;
    Ware ware = closed(ingredient);
    ware.action = [=](Bowl& bowl, const props::Move& move, const Contents& after) {
        bowl.sift(ingredient, move, after, lifted, colours::sieve);
    };
    return ware;
}

void addRestingSieve(Timeline& bowlClip, const Vessel& vessel, int frame) {
    bowlClip.add("sieve", props::sieve(colours::sieve)).frame(frame).passive();
    bowlClip.add("front", vessel.picture("front")).frame(frame).scale(vessel.scale).hidden();
    bowlClip.script(frame, [rest = sieveOnRim(vessel)](Clip& bowl) { settle(bowl, rest); });
}

}  // namespace recipes
