/*
 * Runs the round from bowl to bowl with a single take of the object. A drop plays the due bowl's
 * clip, whose last frame calls `obj_trag_fun`; that either attaches the object to the pointer
 * again for the next bowl or puts it away and finishes. `hit_V` is the number of the due bowl
 * throughout.
 */
#include "recipes/sharing/BowlsStage.h"

#include "engine/Tweens.h"
#include "props/Sparkles.h"
#include "recipes/sharing/Portions.h"

namespace recipes {

using namespace engine;

void BowlsStage::begin() {
    // Measured before the first take, while object and shadow still stand together; `putAway`
    // needs it to set the shadow down again.
    shadowOffset_ = root().child(plan_.shadow()).position() - root().child(plan_.object()).position();
    obj_takens();
}

void BowlsStage::obj_takens() {
    drag.arm(obj_taken_func());
}

DragMember BowlsStage::obj_taken_func() {
    const std::string bowl = dueBowl().name;
    return {.taken = plan_.object(),
            .zone = bowl + ".hit",
            .takeSound = "Tan",
            .armedHint = above(plan_.object(), 200),
            .heldHint = above(bowl, 150),
            .carriedFrame = 2,
            .hiddenWhileAway = plan_.shadow(),
            .returnPoint = plan_.rest,
            .sticky = true,
            .onTake = [this] { turnObject(plan_.held(), 0.15); },
            .onDrop = [this] { objs_relese(); }};
}

void BowlsStage::objs_relese() {
    // The depth must be read before the bowl is raised, so that `obj_trag_fun` can put it back.
    index_vart = dueBowl().depth();
    if (recipe() == Recipe::A) dueBowl().raise();
    dueBowl().playFromNextFrame();
}

void BowlsStage::obj_trag_fun() {
    if (plan_.bow_var == BowlsPlan::Batter) {
        root().clip("obj1.batter").nextFrame();
    } else {
        props::burstSparkles(root(), dueBowl().position() - Point{0, 30});
    }
    // The check comes before the count goes up, so `hit_V` never passes the last bowl. The depth
    // is restored before that too, as `dueBowl` would otherwise name the next one.
    if (hit_V == portionCount(recipe())) return putAway();
    dueBowl().setDepth(index_vart);
    ++hit_V;
    drag.attach(obj_taken_func());
}

void BowlsStage::putAway() {
    root().clip(plan_.object()).gotoAndStop(1);
    root().child(plan_.shadow()).setPosition(plan_.rest + shadowOffset_);
    turnObject(plan_.resting(), 0.4);
    // Turning and gliding both take 0.4 seconds, so the object is back in its resting pose as it
    // arrives.
    drag.bringBack(plan_.glideFrom, 0.4, [this] { finish(); });
}

void BowlsStage::turnObject(const props::Held& to, double seconds) const {
    tween(root().child(plan_.object()), seconds,
          {.scaleX = to.scale, .scaleY = to.scale, .rotation = to.angle});
}

Clip& BowlsStage::dueBowl() const {
    return root().clip(numbered("bow", hit_V));
}

}  // namespace recipes
