/*
 * Fades a look in and out and then moves the clip that holds it to done; it needs more than 10
 * frames to keep its keys in order.
 */
#include "stepgame/slotFill/Slot.h"

#include "engine/Clip.h"

namespace stepgame::slotFill {

using namespace engine;

Symbol slotDoneAnimation(const Symbol& look, int frames) {
    Timeline t("SlotDoneAnimation", frames);
    t.add(look).passive().alpha(0).key(5).alpha(1).key(frames - 5).key(frames).alpha(0);
    t.stop(frames);
    t.script(frames, [](Clip& animation) { animation.ancestor<Clip>()->gotoAndStop(done); });
    return t;
}

}  // namespace stepgame::slotFill
