/*
 * Wraps a look in the small clips that scenes need around it: a press area, a shadow, a fixed
 * frame or a single run.
 */
#include "stepgame/Looks.h"

#include <algorithm>

#include "engine/Clip.h"

namespace stepgame {

using namespace engine;

Rect pressBox(const Symbol& look, Extent least) {
    const Rect box = look.create()->localBox();
    // Each side grows on its own: a look of 90 by 200 with a least area of 130 by 130 gives 130 by
    // 200.
    return Rect::around(box.centre(), std::max(box.width, least.width), std::max(box.height, least.height));
}

Symbol item(const Symbol& look, Extent area) {
    Timeline t("Item", 2);
    t.add(zone(pressBox(look, area)));
    t.add(look);
    t.stop(1);
    return t;
}

Symbol shadowOf(const Symbol& look) {
    const Art shadow = art("props/shadow");
    const Rect box = look.create()->localBox();
    const double scale = 1.3 * box.width / shadow.box().width;
    Timeline t("Shadow");
    // An empty look gets an empty shadow clip; wide looks stretch the shadow sideways, but its
    // height stops at 1.2.
    if (!box.empty()) t.add(shadow).at(box.centre().x, box.bottom() - 10).scale(scale, std::min(scale, 1.2));
    return t;
}

Symbol withShadow(const Symbol& look) {
    return group({shadowOf(look), look});
}

Symbol startingOn(int frame, Symbol clip) {
    return Symbol([frame, clip = std::move(clip)] {
        auto node = clip.create();
        dynamic_cast<Clip&>(*node).gotoAndStop(frame);
        return node;
    });
}

Symbol playedOnce(Timeline t) {
    t.stop(t.frameCount());
    return t;
}

}  // namespace stepgame
