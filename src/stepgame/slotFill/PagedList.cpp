/*
 * Spreads the items over two frames, four on the first and the rest on the second, and finds the
 * tile or the button that leads to an item.
 */
#include "stepgame/slotFill/PagedList.h"

#include "engine/Text.h"
#include "props/Buttons.h"
#include "stepgame/Fillings.h"

namespace stepgame::slotFill {

using namespace engine;
using namespace props;

namespace {

constexpr int onFirstPage = 4;
constexpr double rows[colourCount] = {-228, -102, 24, 150, -130, 10, 150};

}  // namespace

Symbol pagedList(const ItemLook& look) {
    Timeline t("PagedList", 2);
    t.add(art("stepgame/list_board")).at(listPlace);
    for (int item = 1; item <= colourCount; ++item) {
        t.add(numbered("a", item), itemTile(look, item, 122))
            .frame(item <= onFirstPage ? 1 : 2)
            .at(listPlace + Point{0, rows[item - 1]});
    }
    t.add("btnDown", roundButton(Icon::Down, palette::green)).frame(1).at(listPlace + Point{0, 264});
    t.add("btnUp", roundButton(Icon::Up, palette::green)).frame(2).at(listPlace - Point{0, 264});
    t.stop(1);
    return t;
}

// A tile exists only while its page is open, so a missing item up to 4 means that page two is
// showing and the way is up. The item must be a real one, as there is no button towards any other.
Node& wayTo(const Node& list, int item) {
    if (Node* tile = list.find(numbered("a", item))) return *tile;
    return list.child(item <= onFirstPage ? "btnUp" : "btnDown");
}

}  // namespace stepgame::slotFill
