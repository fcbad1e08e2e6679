/*
 * Turns an item number and a cream number into the colours, drawings and helpings of the seven
 * items. The tints start from itemColour and creamColour, so a change there reaches the pancakes,
 * jellies, dishes and fillings together. Numbers count from 1 and are lowered by one for the table
 * lookup.
 */
#include "stepgame/Fillings.h"

#include "quarnel/DataVo.h"
#include "stepgame/Looks.h"

namespace stepgame {

using namespace engine;
using namespace props;

Color itemColour(int item) {
    return palette::rainbow.at(static_cast<std::size_t>(item - 1));
}

Art pancake(int item) {
    return art("stepgame/pancake", itemColour(item));
}

Art jelly(int item) {
    return art("stepgame/jelly", itemColour(item));
}

Art syrupFruit(int item) {
    // Red is item 1 and so gets the first entry; item 0 or 8 lies outside the array, and at
    // throws.
    constexpr std::array fruits{"strawberry", "orange_slice", "lemon_slice", "kiwi_slice",
                                "blueberry",  "blackberry",   "grapes"};
    return art(std::string("props/fruit/") + fruits.at(static_cast<std::size_t>(item - 1)));
}

Color creamColour(int cream) {
    constexpr std::array<Color, creamCount> colours{0xFFF8E4, 0xFFC9DC, 0xA0643F};
    return colours.at(static_cast<std::size_t>(cream - 1));
}

Color fillingColour(int cream, int item) {
    // More would turn the chocolate grey: it is the syrup on top that tells the fillings apart.
    return mix(creamColour(cream), itemColour(item), 0.14);
}

Contents filling(int cream, int item) {
    const Thing fruit{syrupFruit(item), {0, -0.9}, 2.4};
    return {1, fillingColour(cream, item), {puddle(itemColour(item), {}, 1.35), fruit}};
}

Vessel fillingDish(int item, double scale) {
    return smallBowl(itemColour(item), 0.66 * scale);
}

Symbol fillingBowl(int cream, int item) {
    return fillingDish(item).holding(filling(cream, item));
}

Symbol creamDisplay(std::string type, std::function<Symbol(int)> look, std::string lookName) {
    // The captures are copies because the description runs later, at each placement, and then
    // builds the looks of all three creams.
    return withChosenCream([=](int chosen) {
        Timeline t(type, creamCount);
        for (int cream = 1; cream <= creamCount; ++cream) t.add(lookName, look(cream)).frame(cream);
        return startingOn(chosen, std::move(t));
    });
}

Symbol withChosenCream(std::function<Symbol(int)> describe) {
    // Reads the choice inside create, so a symbol built before the player has chosen still shows
    // the right cream.
    return Symbol([describe = std::move(describe)] {
        return describe(quarnel::DataVo::instance().selectColorIndex).create();
    });
}

}  // namespace stepgame
