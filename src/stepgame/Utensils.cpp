/*
 * Wraps tool pictures in new timelines that move the grip, lean the tool or lay it down, and
 * builds a stir that ends with the tool being lifted away.
 */
#include "stepgame/Utensils.h"

#include "engine/Node.h"
#include "props/Motion.h"

namespace stepgame {

using namespace engine;

props::Tool heldLow(props::Tool tool) {
    constexpr Point grip{0, 96};
    Timeline t("HeldTool");
    t.add(tool.still).at(grip * -1);
    tool.still = tool.running = t;
    // The tip moves with the picture: one at (0, 100) ends up at (0, 4).
    tool.tip = tool.tip - grip;
    return tool;
}

Symbol heldAt(const Art& tool, Point grip, double scale, double lean) {
    Timeline t("HeldTool");
    t.add(tool).pose(props::pinned(props::poseAt({}, scale, lean), grip, {}));
    return t;
}

Symbol lyingDown(const Symbol& tool, double angle, double foot) {
    Timeline turned("Turned");
    turned.add(tool).rotate(angle);
    // The box of a turned picture is too high, and the shadow would lie far below it.
    Timeline t("LyingTool");
    t.add(turned).crop(Rect::around({}, 2 * tool.create()->localBox().height, 2 * foot));
    return t;
}

void armStirWith(Timeline& t, const props::Tool& tool, int first, int last, int gone, Point mouth,
                 Color mixture) {
    Timeline dipped("DippedTool");
    dipped.add(tool.still);
    dipped.add(art("props/effects/fold", mixture)).at(tool.tip);
    armStir(t, first, last, {.at = mouth, .held = looks("StirringTool", {tool.still, dipped})});
    // With `last` 40 and `gone` 60 the clip has 20 frames but is placed on 41 to 59. Its end pose
    // would fall on 60, when it is no longer there.
    Timeline lifted("LiftedTool", gone - last);
    lifted.add(tool.still).key(gone - last, Ease::In).by(160, -520).rotate(30);
    fromHand(t.add(lifted).frames(last + 1, gone - 1).at(mouth).inStep(), mouth);
}

}  // namespace stepgame
