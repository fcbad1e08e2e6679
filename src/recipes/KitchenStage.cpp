/*
 * Takes a stage from arrival to departure by the rows of two tables. `enter` prepares it and
 * slides its objects in, then `begin` of the derived stage arms the first action; `finish` slides
 * objects out and `passOn` leaves. `level_` links the two halves, so `enter` must have run before
 * `finish`.
 */
#include "recipes/KitchenStage.h"

#include "recipes/Chain.h"
#include "recipes/Entries.h"
#include "recipes/Exits.h"

namespace recipes {

using namespace engine;

void KitchenStage::enter(int level) {
    level_ = level;
    const Entry& entry = entryOf(level);
    root().stop();
    hand().hide();
    // Set before `preset`, so that a stage can still override the value there.
    if (entry.nxt) state().nxt = entry.nxt;
    preset();
    if (entry.blocker != Blocker::Untouched) blockInput(entry.blocker == Blocker::Raised);
    after(entry.delay, [this, &entry] { slide(entry.slideIn, *this, &KitchenStage::begin); });
}

void KitchenStage::finish() {
    const Exit& exit = exitOf(level_);
    after(exit.delay, [this, &exit] { slide(exit.slideOut, *this, &KitchenStage::passOn); });
}

void KitchenStage::passOn() {
    switch (exitOf(level_).passage) {
        case Passage::Chain:
            return nxt_level_fun();
        case Passage::Curtain:
            return black_scrn();
        case Passage::LateCurtain:
            return blck_funcc();
        case Passage::Interstitial:
            return host().screenfunct(Callback(*this, nxt_level_fun));
        case Passage::GotoStep1:
            return gotoStep1();
    }
}

void KitchenStage::blck_funcc() {
    after(500, black_scrn);
}

void KitchenStage::awaitTap(std::string_view path, std::optional<Point> hint, std::function<void()> then) {
    Node& thing = root().child(path);
    if (hint) hand().tap(*hint, thing);
    thing.handCursor = true;
    thing.on(events::press, *this, [this, &thing, then] {
        // `off` may destroy this lambda together with its `then`, so a copy is run. The listener
        // goes first because the step may arm the same object again.
        const auto step = then;
        hand().hide();
        thing.handCursor = false;
        thing.off(events::press, *this);
        step();
    });
}

void KitchenStage::after(int milliseconds, std::function<void()> step) {
    if (milliseconds > 0) {
        delay(milliseconds, *this, std::move(step));
    } else {
        step();
    }
}

}  // namespace recipes
