/*
 * Gives both oven stages one way to wait for a door tap and one way to complete a drag.
 */
#include "recipes/oven/OvenStage.h"

#include "recipes/Lifting.h"

namespace recipes {

using namespace engine;

void OvenStage::awaitDoor(const std::string& handName, Point spot) {
    HintHand& shown = root().child<HintHand>(handName);
    // The leaf is looked up at once, so the oven must already stand on the first frame of a swing.
    shown.tap(spot, root().child("oven_mc.open_hit.leaf"));
    awaitTap("oven_mc.open_hit", std::nullopt, [&shown] {
        shown.hide();
        playOven();
    });
}

DragMember OvenStage::moving(DragMember member, const Pose& kept, const Pose& held, int pause,
                             std::function<void()> next) {
    const std::string carried = member.dummy.empty() ? member.taken : member.dummy;
    member.dropSound = "objectPut";
    member.onTake = [=] { easeLook(carried, held, 0.15); };
    member.onMiss = [=] { easeLook(carried, kept, 0.4); };
    // `place` is copied here, so the caller must have set `preview` beforehand.
    member.onDrop = [=, this, place = member.preview] {
        settleInto(place, carried);
        after(pause, next);
    };
    return member;
}

}  // namespace recipes
