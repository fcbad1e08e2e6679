/*
 * Shows three of seven items at a time and scrolls between three stops. The index curID is the
 * state behind it: onClick() changes it, moves conter to that stop and calls updata(), which hides
 * the tiles and buttons that do not apply. wayTo() reads that visibility to find the next step,
 * and ListHint asks it on each frame. Stops are in the list's own units, which addScrollList()
 * scales to one size on the stage.
 */
#include "stepgame/lists/ScrollList.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "props/Buttons.h"
#include "stepgame/Fillings.h"
#include "stepgame/StepScene.h"

namespace stepgame {

using namespace engine;
using namespace props;

namespace {

// The last stop is one item further, not three, so that the list ends with a full view of items 5
// to 7.
constexpr std::array firstInSight{1, 4, 5};
constexpr int itemsInSight = 3;
constexpr double rowOnStage = 144;
constexpr double buttonOnStage = 264;

/// The stops decide how high a row is in the list's own units.
double rowOf(const ScrollList::Stops& stops) {
    // Four rows lie between the first and the last stop: stops of 300 and -100 give a row of 100.
    return (stops.front() - stops.back()) / (firstInSight.back() - firstInSight.front());
}

Timeline content(const ScrollList::Stops& stops, const ItemLook& look) {
    const double row = rowOf(stops);
    Timeline t("ScrollListContent");
    for (int item = 1; item <= colourCount; ++item) {
        // Puts item 2 in the middle when conter is at the first stop. With end stops of 300 and
        // -100, item 1 is at -400 in the content and so at -100 in the list, one row above the
        // middle.
        t.add(numbered("a", item), itemTile(look, item, 138))
            .at(0, (item - 2) * row - stops.front())
            .scale(row / rowOnStage);
    }
    return t;
}

Timeline timeline(const ScrollList::Stops& stops, const ItemLook& look) {
    const double unit = rowOf(stops) / rowOnStage;
    Timeline t("ScrollList");
    t.add(art("stepgame/list_board")).scale(unit);
    // The last stop, in line with the initial curID of 2.
    t.add("conter", content(stops, look)).at(0, stops.back());
    t.add("btnUp", roundButton(Icon::Up, palette::green)).at(0, -buttonOnStage * unit).scale(unit);
    t.add("btnDown", roundButton(Icon::Down, palette::green)).at(0, buttonOnStage * unit).scale(unit);
    return t;
}

class ListHint final : public SteadyHint {
public:
    ListHint(int wanted, Point target) : wanted_(wanted), target_(target) {
        on(events::addedToStage, *this, &ListHint::follow);
        // Scrolling changes the answer, so it is asked for again on each frame; SteadyHint keeps
        // an unchanged gesture running.
        stage().on(events::frame, *this, &ListHint::follow);
    }

private:
    void follow() {
        const auto* scene = ancestor<StepScene>();
        // Until the hint is inside a scene there is no list to ask.
        if (scene) pointInList(*this, scene->child<ScrollList>("List").wayTo(wanted_), target_);
    }

    int wanted_;
    Point target_;
};

}  // namespace

ScrollList::ScrollList(const Stops& stops, const ItemLook& look) : Clip(timeline(stops, look)), xarr(stops) {
    takesPointer = child("conter").takesPointer = false;
    for (const char* button : {"btnUp", "btnDown"})
        child(button).on(events::press, *this, &ScrollList::onClick);
    // The timeline shows all seven tiles and both buttons, so the first view has to be set here.
    updata();
}

Node& ScrollList::wayTo(int item) const {
    // Expects an item from 1 to 7. With 4 to 6 in sight, item 3 gives btnUp and item 7 gives
    // btnDown. A hidden item always has a stop in its direction, so the button returned is
    // visible.
    if (Node& tile = child(numbered("conter.a", item)); tile.visible) return tile;
    return child(item < firstInSight[curID] ? "btnUp" : "btnDown");
}

void ScrollList::onClick(Event& event) {
    const bool down = event.currentTarget->name == "btnDown";
    // The bounds keep curID a valid index into both xarr and firstInSight; at either end a press
    // changes nothing.
    if (down && curID + 1 < xarr.size()) ++curID;
    if (!down && curID > 0) --curID;
    child("conter").setY(xarr[curID]);
    updata();
}

void ScrollList::updata() {
    child("btnUp").visible = curID > 0;
    child("btnDown").visible = curID + 1 < xarr.size();
    for (int item = 1; item <= colourCount; ++item) {
        const int row = item - firstInSight[curID];
        child(numbered("conter.a", item)).visible = row >= 0 && row < itemsInSight;
    }
}

Placement& addScrollList(Timeline& scene, const ScrollList::Stops& stops, const ItemLook& look) {
    // A row of 100 gives a scale of 1.44, which brings it to 144 on the stage.
    return scene.add("List", make<ScrollList>(stops, look)).at(listPlace).scale(rowOnStage / rowOf(stops));
}

Symbol listHint(int wanted, Point target) {
    return make<ListHint>(wanted, target);
}

}  // namespace stepgame
