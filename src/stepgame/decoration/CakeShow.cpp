/*
 * Shows a decorated cake on its table, each part a clip whose frame is the number of the chosen
 * item. Some parts belong to the show itself and others to the cake within it, so a choice is
 * applied by name in both. Stored choices go the same way, one category at a time.
 */
#include "stepgame/decoration/CakeShow.h"

#include "props/Kitchens.h"
#include "props/Sparkles.h"
#include "quarnel/DataVo.h"
#include "stepgame/decoration/Decorations.h"
#include "stepgame/tower/Tower.h"

namespace stepgame {

using namespace engine;
using namespace decoration;

namespace {

/// The toppers' main piece, which the final cake hides, is the sparkle that greets each of them.
Symbol topperSparkle() {
    std::vector<Symbol> frames(itemsOf(toppers).size(), props::sparkleBurst(230));
    // One blank frame follows the last topper's sparkle.
    frames.push_back(nothing());
    return looks("TopperSparkle", frames);
}

Symbol cakeClip() {
    Timeline t("Cake");
    // A category may have several pieces, placed before and after the tower's body; the suffix
    // keeps their names apart.
    t.add("LV1_plate", piece(fruits, &Item::secondLook));
    t.add(tower::body());
    t.add("LV2_lower", piece(trims, &Item::secondLook));
    t.add("LV2", piece(trims));
    t.add("LV0_top", piece(toppers));
    t.add(tower::crown());
    t.add("LV1", piece(fruits));
    t.add("LV0", topperSparkle()).at(0, tower::figurePose().y);
    Timeline holder("CakeHolder");
    holder.add("mc", t);
    return holder;
}

Timeline timeline(double towerX) {
    const Pose pose{towerX, 622, 0.96, 0.96};
    Timeline t("CakeShow");
    t.add(props::partyTable(props::Kitchen::Pancake));
    t.add("LV4", piece(cloths));
    t.add("LV3", piece(plates)).pose(pose);
    t.add("outMC", cakeClip()).pose(pose);
    return t;
}

}  // namespace

CakeShow::CakeShow(double towerX) : Clip(timeline(towerX)) {
    childrenTakePointer = false;
    stop();
}

void CakeShow::show(int category, int item) {
    const std::string name = pieceName(category);
    for (const Node* holder : std::initializer_list<const Node*>{this, &cake()}) {
        for (const auto& part : holder->children()) {
            // For LV1 this also finds LV1_plate, so both looks change together. The underscore
            // keeps a longer name such as LV10 from matching.
            if (part->name == name || part->name.starts_with(name + "_"))
                dynamic_cast<Clip&>(*part).gotoAndStop(item);
        }
    }
}

void CakeShow::showStoredChoices() {
    for (int category = 0; category < categoryCount; ++category)
        show(category, quarnel::DataVo::instance().data.at(pieceName(category)));
}

}  // namespace stepgame
