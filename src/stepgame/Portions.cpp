/*
 * Draws what is used to share a mixture among the dishes: saucers, the ladle, the colour bottles
 * and a simmering surface. The item number matters here only through itemColour, while a load
 * brings its own colour.
 */
#include "stepgame/Portions.h"

#include <cmath>

#include "props/Motion.h"
#include "stepgame/Fillings.h"
#include "stepgame/Tool.h"

namespace stepgame {

using namespace engine;
using namespace props;

Symbol saucer(int item, double foot) {
    Timeline t("Saucer");
    t.add(shadow(170, foot + 8));
    t.add(art("props/vessels/plate", itemColour(item))).at(0, foot - 8).scale(0.39, 0.44);
    return t;
}

Symbol ladle(std::optional<Color> load) {
    Timeline t("Ladle");
    t.add(art("props/tools/ladle", palette::pink)).at(0, -80);
    if (load) {
        t.add(looks("ToolColourPiece", {art("props/vessels/surface", *load)}))
            .scale(0.26)
            .showing(Tool::yanse);
    }
    return t;
}

Pourable ladleful(Color load, Flow flow) {
    return {ladle(load), ladle(load), {{-50, 0}, 38, flow, true}, load};
}

Ingredient foodColour(int item) {
    return ingredients::foodColour.dyed(itemColour(item));
}

Symbol simmering(Color colour, double radius) {
    constexpr int period = 24;
    constexpr int bubbles = 7;
    Timeline t("Simmering", period);
    for (int bubble = 0; bubble < bubbles; ++bubble) {
        // The square root spreads the bubbles evenly over the area instead of crowding the middle:
        // the first lies at about 0.27 of the radius, the last at 0.96.
        const double reach = radius * std::sqrt((bubble + 0.5) / bubbles);
        const Point at{reach * std::cos(2.4 * bubble), reach * std::sin(2.4 * bubble) / 3};
        trace(t, art("stepgame/bubble", colour), 1, period, [&](int frame) {
            // The remainder closes the loop without a jump and staggers the bubbles by ten frames:
            // bubble 1 has age 11/24 on frame 1 and starts anew on frame 14.
            const double age = (frame + 10 * bubble) % period / double{period};
            return poseAt(at, 0.2 + age, 0, 1 - progress(age, 0.8, 1));
        });
    }
    return t;
}

}  // namespace stepgame
