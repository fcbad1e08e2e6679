#include "stepgame/colourBowl/Helpings.h"

#include "props/Bowl.h"
#include "props/Buttons.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "stepgame/Fillings.h"
#include "stepgame/colourBowl/Creams.h"

namespace stepgame::colourBowl {

using namespace engine;
using namespace props;

// A turn leaves only a few frames for each motion, so they are clips that play on while the scene waits.

namespace {

constexpr Point spoonPlace = creamPlace + Point{10, -66};
constexpr Point shelfPlace{730, 312};
constexpr double helpingScale = 1.3;
constexpr double shelvedScale = 0.62;
constexpr int syrupStirredIn = 22;

Vessel dish() {
    return glassBowl(helpingScale);
}

Contents plainHelping(int cream) {
    return {0.6, creamColour(cream), {dollop(creamColour(cream), {}, 1.3)}};
}

Symbol spoon(std::optional<Color> load) {
    Timeline t("Spoon");
    t.add(art("props/tools/spoon", palette::violet)).pose(pinned(poseAt({}, 1.1, 58), {0, 82}, {}));
    if (load) t.add(art("props/tools/spoon_load", *load)).at(0, -14).scale(1.2);
    return t;
}

Symbol spoonful(int cream) {
    return spoon(creamColour(cream));
}

Symbol emptyDishArriving(int wait) {
    Timeline t("EmptyDish", wait + 9);
    Placement& arriving = t.add(group({dish().shadow(), dish().holding({})})).at(helpingPlace).by(580, 0);
    arriving.key(wait + 1).key(wait + 9, Ease::Out).at(helpingPlace);
    return playedOnce(t);
}

Symbol spooning(int cream) {
    const Move move{.first = 1, .last = 20, .start = 5, .end = 11, .to = spoonPlace, .side = Side::Right};
    const Pourable load(spoonful(cream), spoon({}), {{-10, 20}, 34, Flow::Chunks}, creamColour(cream));
    Timeline t("Spooning", move.last);
    t.add(dish().shadow()).at(helpingPlace);
    Bowl(dish(), {}, helpingPlace).pour(load, move, plainHelping(cream)).addTo(t);
    t.add(spoonful(cream)).frame(move.last).at(spoonPlace);
    return playedOnce(t);
}

Symbol syrupPouring(int cream, int item) {
    const Pourable syrup(syrupBottle(item), syrupBottle(item), {{0, -92}, 125, Flow::Liquid},
                         itemColour(item));
    const Move move{.first = 1, .last = syrupStirredIn, .start = 5, .end = 11, .to = Point{1420, 300}};
    Timeline t("SyrupPouring", syrupStirredIn);
    t.add(dish().shadow()).at(helpingPlace);
    Bowl(dish(), plainHelping(cream), helpingPlace)
        .pour(syrup, move, {0.8, creamColour(cream), {puddle(itemColour(item), {}, 1.4)}})
        .blend(15, syrupStirredIn, filling(cream, item))
        .addTo(t);
    return t;
}

/// The syrup goes in, and the finished filling hops onto the shelf.
Symbol flavouring(int cream, int item) {
    constexpr int shelved = syrupStirredIn + 13;
    const Point place = shelfPlace + Point{128.0 * (4 - item), -glassBowl(shelvedScale).foot()};
    Timeline t("Flavouring", shelved + 7);
    t.add(syrupPouring(cream, item)).until(syrupStirredIn).inStep();
    Placement& bowl =
        t.add(fillingBowl(cream, item)).from(syrupStirredIn + 1).at(helpingPlace).scale(helpingScale);
    bowl.key(shelved - 3).at(place).by(0, -40).scale(shelvedScale).key(shelved, Ease::In).at(place);
    squash(bowl, glassBowl().foot());
    t.add(sparkleBurst(90)).from(shelved).at(place);
    return playedOnce(t);
}

}  // namespace

Symbol syrupBottle(int item) {
    Timeline t("SyrupBottle");
    t.add(art("stepgame/syrup/bottle", itemColour(item)));
    t.add(fitted(syrupFruit(item), 60, 60)).at(0, 34);
    return t;
}

void addHelpings(Timeline& t) {
    const Symbol restingSpoon = withChosenCream(spoonful);
    const int firstDrag = Turn{colourCount}.drag();
    Placement& shelf = t.add(art("stepgame/syrup/shelf")).from(choiceFrame + 1).at(shelfPlace).passive();
    shelf.alpha(0).key(firstDrag).alpha(1);
    t.add(emptyDishArriving(0)).frames(choiceFrame + 1, firstDrag).passive();
    Placement& dipping = t.add(restingSpoon).frames(choiceFrame + 1, firstDrag - 1).passive();
    dipping.at(spoonPlace).by(120, -560).key(firstDrag, Ease::Out).at(spoonPlace);

    for (Turn turn{colourCount}; turn.item > 0; --turn.item) {
        const int item = turn.item;
        const int picked = turn.pick() + 1;
        armDrag(t, turn.drag(),
                {.look = restingSpoon,
                 .from = spoonPlace,
                 .to = helpingPlace,
                 .target = helpingArea,
                 .follower = true,
                 .shadow = false});
        t.add(withChosenCream(spooning)).frames(turn.drag() + 1, turn.pick()).passive();
        t.add(restingSpoon).frames(picked, item > 1 ? turn.end() : lastFrame).at(spoonPlace).passive();
        if (item > 1) t.add(emptyDishArriving(syrupStirredIn - 4)).frames(picked, turn.end() + 1).passive();
        t.add(withChosenCream([item](int cream) { return flavouring(cream, item); })).from(picked).passive();
    }
}

}  // namespace stepgame::colourBowl
