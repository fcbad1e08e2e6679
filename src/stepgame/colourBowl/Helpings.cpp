/*
 * Puts the seven turns on the scene's timeline: cream is spooned into a dish, syrup is poured and
 * stirred in, and the filling hops onto the shelf. Turn gives the frames; for item 7 the drag is
 * armed on 20, the spooning is placed on 21 to 27, and the flavouring starts on 28, after the
 * syrup is picked. The next drag is on 39. Each motion is drawn for the cream that was chosen, and
 * its clip ends with what the following one starts with, so that the change is not seen.
 */
#include "stepgame/colourBowl/Helpings.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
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
constexpr Point shelfPlace{740, 346};
constexpr double helpingScale = 1.3;
constexpr double shelvedScale = 0.7;
// The clip frame on which the stirring ends. The hop onto the shelf and the arrival of the next
// dish are timed from it.
constexpr int syrupStirredIn = 22;

Vessel dish(int item) {
    return fillingDish(item, helpingScale);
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

/// Once the last is on the shelf, all seven come down to the counter to be admired.
void lineUpFillings(Clip& scene) {
    constexpr double size = 1.28;
    // Each filling clip has its origin at that of the scene, so scaling it also moves its bowl
    // away from there. The shift of about (-307, 167) makes up for this and brings the middle of
    // the shelf row to (640, 610).
    constexpr Point shift = Point{640, 610} - shelfPlace * size;
    for (int item = 1; item <= colourCount; ++item) {
        Node& filling = scene.child(numbered("filling", item));
        // Item 7, at the left end, starts first after 510, and item 1 last after 930.
        delay(1000 - 70 * item, filling, [&filling] {
            tween(filling, 0.5, {.x = shift.x, .y = shift.y, .scaleX = size, .scaleY = size}, Ease::Back);
        });
    }
}

Symbol emptyDishArriving(int item, int wait) {
    Timeline t("EmptyDish", wait + 9);
    Placement& arriving =
        t.add(group({dish(item).shadow(), dish(item).holding({})})).at(helpingPlace).by(580, 0);
    // The dish waits 580 to the right until frame wait + 1 and then takes eight frames to arrive.
    // With a wait of 14 it moves from frame 15 to 23.
    arriving.key(wait + 1).key(wait + 9, Ease::Out).at(helpingPlace);
    return playedOnce(t);
}

Symbol spooning(int cream, int item) {
    const Move move{.first = 1, .last = 20, .start = 5, .end = 11, .to = spoonPlace, .side = Side::Right};
    const Pourable load(spoonful(cream), spoon({}), {{-10, 20}, 34, Flow::Chunks}, creamColour(cream));
    Timeline t("Spooning", move.last);
    t.add(dish(item).shadow()).at(helpingPlace);
    Bowl(dish(item), {}, helpingPlace).pour(load, move, plainHelping(cream)).addTo(t);
    // The spoon ends up loaded again, because the resting spoon that replaces it is a full one.
    t.add(spoonful(cream)).frame(move.last).at(spoonPlace);
    return playedOnce(t);
}

Symbol syrupPouring(int cream, int item) {
    // The bottle looks the same before and after pouring, so it is given for both states.
    const Pourable syrup(syrupBottle(item), syrupBottle(item), {{0, -92}, 125, Flow::Liquid},
                         itemColour(item));
    const Move move{.first = 1, .last = syrupStirredIn, .start = 5, .end = 11, .to = Point{1420, 300}};
    Timeline t("SyrupPouring", syrupStirredIn);
    t.add(dish(item).shadow()).at(helpingPlace);
    // The syrup raises the level from 0.6 to 0.9 as a puddle on the cream, and from frame 15 to 22
    // this blends into the finished filling.
    Bowl(dish(item), plainHelping(cream), helpingPlace)
        .pour(syrup, move, {0.9, creamColour(cream), {puddle(itemColour(item), {}, 1.4)}})
        .blend(15, syrupStirredIn, filling(cream, item))
        .addTo(t);
    return t;
}

/// The syrup goes in, and the finished filling hops onto the shelf.
Symbol flavouring(int cream, int item) {
    constexpr int shelved = syrupStirredIn + 13;
    // Item 4 stands in the middle, item 7 at x 338 and item 1 at 1142. Taking off the foot makes
    // the dishes stand on the shelf instead of being centred on it.
    const Point place = shelfPlace + Point{134.0 * (4 - item), -fillingDish(item, shelvedScale).foot()};
    Timeline t("Flavouring", shelved + 7);
    t.add(syrupPouring(cream, item)).until(syrupStirredIn).inStep();
    t.add(fillingDish(item, shelvedScale).shadow()).from(shelved).at(place);
    // The finished bowl takes the place of the poured one at the same point and scale. It shrinks
    // on its way, is 40 above its place on frame 32 and drops onto the shelf by 35.
    Placement& bowl =
        t.add(fillingBowl(cream, item)).from(syrupStirredIn + 1).at(helpingPlace).scale(helpingScale);
    bowl.key(shelved - 3).at(place).by(0, -40).scale(shelvedScale).key(shelved, Ease::In).at(place);
    squash(bowl, fillingDish(item).foot());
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
    const Symbol restingSpoon = creamDisplay("ChosenColourDisplay", spoonful);
    const int firstDrag = Turn{colourCount}.drag();
    Placement& shelf = t.add(art("stepgame/syrup/shelf")).from(choiceFrame + 1).at(shelfPlace).passive();
    shelf.alpha(0).key(firstDrag).alpha(1);
    t.add(emptyDishArriving(colourCount, 0)).frames(choiceFrame + 1, firstDrag).passive();
    // The spoon comes down from above and is shown up to frame 19, because the drag armed on 20
    // brings its own picture of it.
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
                 .shadow = false,
                 .until = turn.end()});
        addMotion(t, withChosenCream([item](int cream) { return spooning(cream, item); }), turn.drag() + 1,
                  turn.pick());
        Placement& resting = t.add(restingSpoon).frames(picked, turn.end()).at(spoonPlace).passive();
        // After item 1 no further drag needs the spoon, so it slides off together with the cream
        // bowl. This also extends its stay beyond the end of the turn.
        if (item == 1) leaveAtTheEnd(resting);
        // For item 7 the next dish is placed on frames 28 to 39. The last of these is the drag
        // frame of item 6, where the scene waits and the dish can finish its 23 frames.
        if (item > 1) addMotion(t, emptyDishArriving(item - 1, syrupStirredIn - 8), picked, turn.end() + 1);
        const Symbol flavoured = withChosenCream([item](int cream) { return flavouring(cream, item); });
        // It has no end frame, so the filling stays on the shelf, and lineUpFillings finds it by
        // this name.
        t.add(numbered("filling", item), flavoured).from(picked).passive();
    }
    t.script(lastFrame, lineUpFillings);
}

}  // namespace stepgame::colourBowl
