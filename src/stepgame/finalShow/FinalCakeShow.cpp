/*
 * Composes the closing picture from the choices in `DataVo`: the tower in the middle, a kite, and
 * a small helping on each side. The choices are read while the clip is built, so they must be
 * stored before that.
 */
#include "stepgame/finalShow/FinalCakeShow.h"

#include "quarnel/DataVo.h"
#include "stepgame/Looks.h"
#include "stepgame/decoration/Decorations.h"
#include "stepgame/tower/Tower.h"

namespace stepgame {

using namespace engine;
using namespace decoration;

namespace {

constexpr double helpingScale = 0.38;

/// Shows the choice that is stored now.
Symbol display(Category category, Symbol Item::*look = &Item::look) {
    const int chosen = quarnel::DataVo::instance().data.at(pieceName(category));
    // The stored number is used as the frame, so item 3 starts on frame 3.
    return startingOn(chosen, itemFrames("DecorChoiceDisplay", category, look));
}

Symbol trimmedHelping() {
    Timeline t("TwoPartDisplay");
    t.add("mc2", display(plates));
    t.add(tower::helping());
    t.add("mc1", display(trims, &Item::secondLook));
    return t;
}

Symbol toppedHelping() {
    Timeline t("Helping");
    t.add(display(plates));
    t.add(tower::helping());
    // Topper looks are made for the height of layer 1. The difference between the two layers
    // brings them down or up to the top of the helping.
    t.add(display(toppers)).at(0, tower::layerPose(tower::topOfHelping).y - tower::layerPose(1).y);
    return t;
}

Symbol sideDishes() {
    Timeline t("SideDishes");
    t.add(display(cloths, &Item::secondLook)).at(318, 160).scale(0.66).rotate(24);
    t.add(trimmedHelping()).at(160, 664).scale(helpingScale);
    t.add(toppedHelping()).at(1120, 664).scale(helpingScale);
    return t;
}

}  // namespace

FinalCakeShow::FinalCakeShow() : CakeShow(stageWidth / 2) {
    showStoredChoices();
    // The toppers are shown on the right-hand helping instead.
    cake().child(pieceName(toppers)).visible = false;
    add(sideDishes().create());
}

}  // namespace stepgame
