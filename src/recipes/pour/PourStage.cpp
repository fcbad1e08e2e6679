/*
 * Leads the player through the ingredients of one stage, with `nxt` in the shared state naming the
 * current one. A lidded item is first tapped open; then it is armed for dragging, and a drop sets
 * the bowl clip playing. The clip calls back tweenFun, incfun or handOver, which bring up the next
 * item or end the stage. `nxt` must be at the stage's first item when begin() runs.
 */
#include "recipes/pour/PourStage.h"

#include "engine/Tweens.h"
#include "recipes/pour/ItemPoints.h"
#include "recipes/pour/Sieve.h"

namespace recipes {

using namespace engine;

namespace {

constexpr double returnSeconds = 0.8;
constexpr int spoonItem = 3;

std::string itemInPlay() {
    return numbered("item", state().nxt);
}

void item_relese() {
    root().clip("bowl_mc").playFromNextFrame();
}

}  // namespace

void PourStage::begin() {
    lidded() ? open_funcc() : start_level3();
}

bool PourStage::lidded() const {
    return root().child(itemInPlay()).find("a") != nullptr;
}

void PourStage::open_funcc() {
    hand().tap(above(itemInPlay(), 280), root().child(itemInPlay() + ".a"));
    awaitTap(itemInPlay(), std::nullopt, [this] { open_funct(); });
}

void PourStage::open_funct() {
    if (const auto number = capOf(state().nxt)) {
        Clip& cap = root().clip(numbered("cap", *number));
        cap.visible = true;
        cap.playFromNextFrame();
    }
    root().clip(itemInPlay() + ".a").gotoAndStop(2);
    delay(500, *this, &PourStage::start_level3);
}

void PourStage::start_level3() {
    drag.arm(take_item());
}

DragMember PourStage::take_item() {
    const int number = state().nxt;
    return {.taken = itemInPlay(),
            .zone = "bowl_mc.hit",
            .takeSound = "Tan1",
            .armedHint = above(itemInPlay(), 250),
            .heldHint = pourSpot(number),
            .carriedFrame = number == spoonItem ? Ware::heldFrame : 0,
            .hiddenWhileAway = numbered("shadow", number),
            .onDrop = item_relese,
            .onMiss = [] { root().clip(itemInPlay()).gotoAndStop(Ware::fullFrame); }};
}

void PourStage::tweenFun() {
    Clip& item = root().clip(itemInPlay());
    // The sieve stayed on the bowl after handOver, so it travels home together with the flour
    // pack.
    if (state().nxt == siftedItem) bringSieveBack();
    item.gotoAndStop(Ware::emptiedFrame);
    drag.bringBack(pourPose(state().nxt).value_or(item.position()), returnSeconds, [this] { incfun(); });
}

void PourStage::bringSieveBack() {
    Node& sieve = root().child(numbered("item", sieveItem));
    sieve.visible = true;
    sieve.setPosition(*pourPose(sieveItem));
    // The y matches the sieve's place in the plan of level 47; its shadow returns only when it has
    // landed.
    tween(sieve, returnSeconds, {.x = 1062.8, .y = 513.4}).then(*this, &PourStage::item27_shad);
}

void PourStage::item27_shad() {
    root().child(numbered("shadow", sieveItem)).visible = true;
}

void PourStage::incfun() {
    drag.restore();
    // After the last item `nxt` is already one past it: a stage ending with item 5 leaves 6.
    if (++state().nxt > lastItem_) {
        allPoured();
    } else if (lidded()) {
        delay(100, *this, &PourStage::open_funcc);
    } else {
        start_level3();
    }
}

void PourStage::handOver() {
    // Skips drag.restore() and the lid check, so the item that follows must have a lid to tap.
    ++state().nxt;
    open_funcc();
}

}  // namespace recipes
