#include "stepgame/slotFill/PagedList.h"

#include "engine/Text.h"
#include "props/Buttons.h"
#include "stepgame/Fillings.h"

namespace stepgame::slotFill {

using namespace engine;
using namespace props;

namespace {

constexpr Point middle{112, 432};
constexpr int onFirstPage = 4;
constexpr double rows[colourCount] = {-186, -78, 30, 138, -120, 0, 120};

}  // namespace

Symbol pagedList(const ItemLook& look) {
    Timeline t("PagedList", 2);
    t.add(art("stepgame/list_board")).at(middle);
    for (int item = 1; item <= colourCount; ++item) {
        t.add(numbered("a", item), choiceTile(look(item), itemColour(item), 104))
            .frame(item <= onFirstPage ? 1 : 2)
            .at(middle + Point{0, rows[item - 1]});
    }
    t.add("btnDown", roundButton(Icon::Down, palette::green)).frame(1).at(middle + Point{0, 254});
    t.add("btnUp", roundButton(Icon::Up, palette::green)).frame(2).at(middle - Point{0, 254});
    t.stop(1);
    return t;
}

Node& wayTo(const Node& list, int item) {
    if (Node* tile = list.find(numbered("a", item))) return *tile;
    return list.child(item <= onFirstPage ? "btnUp" : "btnDown");
}

}  // namespace stepgame::slotFill
