/*
 * Builds the cups in their three looks: empty ones to be filled, full ones to be coloured, and
 * finished ones. The first two are slots that rest on idle, play their story from busy on and
 * reach done by themselves; the scene sends them to busy. Plain batter ends the first story and
 * begins the second, and the coloured batter that ends the second also fills the finished cups, so
 * one look can replace another without a jump.
 */
#include "stepgame/slotFill/Cups.h"

#include "engine/Text.h"
#include "engine/Timers.h"
#include "props/Bowl.h"
#include "props/Sparkles.h"
#include "stepgame/Fillings.h"
#include "stepgame/Looks.h"
#include "stepgame/slotFill/Slot.h"

namespace stepgame::slotFill {

using namespace engine;
using namespace props;

namespace {

constexpr Point outOfSight{160, -760};

const Contents plainBatter{0.8, palette::batter};

Contents colouredBatter(int item) {
    return {plainBatter.level, itemColour(item)};
}

// Rounds down and adds one, so a story of this length outlasts the delay of the same milliseconds
// that the scene waits.
constexpr int framesIn(int milliseconds) {
    return milliseconds * frameRate / 1000 + 1;
}

Timeline ladling() {
    const int frames = framesIn(ladlingMilliseconds) + 1;
    Timeline t("Ladling", frames);
    Bowl(glassCup())
        .pour(ladleful(palette::batter, Flow::Thick), {.first = 1, .last = frames, .start = 5, .end = 14},
              plainBatter)
        .addTo(t);
    return t;
}

Timeline colouring(int item) {
    const int frames = framesIn(colouringMilliseconds);
    // These beats are fixed while the stirring ends at frames - 8, so colouringMilliseconds must
    // stay long enough for that to fall well after frame 26.
    const Move dripping{.first = 1, .last = 31, .beats = {11, 16, 21}, .to = outOfSight};
    const Move stirring{
        .first = 18, .last = frames, .start = 26, .end = frames - 8, .from = outOfSight, .to = outOfSight};
    Timeline t("Colouring", frames);
    Bowl(glassCup(), plainBatter)
        .pour(foodColour(item), dripping, plainBatter.with(puddle(itemColour(item), {}, 1.2)))
        .stir(whisk(itemColour(item)), stirring, colouredBatter(item))
        .addTo(t);
    t.add(sparkleBurst(90)).from(stirring.end);
    return t;
}

/// The story outlasts the busy frame, to fill the time until the next cup may be served.
Symbol hoverSlot(int item, const Contents& before, const Timeline& story, int busyFrames) {
    Timeline t("HoverSlot", done);
    t.add(zone(Rect::around({0, 10}, 166, 176)));
    t.add(saucer(item, glassCup().foot())).passive();
    t.add(glassCup().holding(before)).frame(idle).passive();
    // Placed once for both busy and done, so the story plays on when the twinkles move the slot to
    // done.
    t.add(playedOnce(story)).from(busy).passive();
    t.add(slotDoneAnimation(twinkles(Rect::around({}, 170, 150), 4), busyFrames)).frame(busy);
    t.stop(idle);
    return t;
}

Symbol cups(const std::function<Symbol(int)>& cup) {
    Timeline t("Cups");
    for (int item = 1; item <= colourCount; ++item) t.add(numbered("a", item), cup(item)).at(cupPlace(item));
    return t;
}

}  // namespace

Symbol cupsToFill() {
    return cups([](int item) { return hoverSlot(item, {}, ladling(), 15); });
}

Symbol cupsToColour() {
    return cups([](int item) { return hoverSlot(item, plainBatter, colouring(item), 35); });
}

Symbol colouredCups() {
    return cups([](int item) { return group({saucer(item, glassCup().foot()), colouredCup(item)}); });
}

Symbol colouredCup(int item) {
    return glassCup().holding(colouredBatter(item));
}

Pourable cupful(int item) {
    return {glassCup(), colouredBatter(item)};
}

}  // namespace stepgame::slotFill
