/*
 * Holds the measurements of the three shapes and draws the finished figure from them. The picture
 * is laid down first, then a ring of pearls, then the face. Colour and shape arrive as numbers
 * counted from 1.
 */
#include "stepgame/cutting/ChocolateShape.h"

#include "engine/Timeline.h"
#include "props/Palette.h"
#include "quarnel/DataVo.h"

namespace stepgame {

using namespace engine;

Art ChocolateShape::picture(const std::string& ending, const Dye& chocolate) const {
    return art("stepgame/cutting/" + name + ending, chocolate);
}

const ChocolateShape& chocolateShape(int pattern) {
    static const std::array<ChocolateShape, 3> shapes{{
        {"flower", 12, {{-85, -147}, {-86, -187}, {-70, -223}, {-39, -249}, {0, -258}}, 2},
        {"sun", 14, {{-81, -168}, {-48, -180}, {0, -268}}, 2},
        {"star", 10, {{-82, -113}, {0, -268}}, 3},
    }};
    // Patterns run from 1 to 3; for 0 or 4, at() throws std::out_of_range.
    return shapes.at(static_cast<std::size_t>(pattern - 1));
}

Dye chocolateDye(int chocolate) {
    constexpr Dye white{0xFFFFFF, 0xFFFCF0, 0xFFF0D0, 0xEBCB94, 0x9C6B30};
    constexpr Dye dark{0xD9B49A, 0xB0754F, 0x8B5234, 0x683822, 0x40200F};
    return chocolate == 1 ? white : dark;
}

Point onPearlRing(double share) {
    // Starts straight up and turns clockwise: a share of 0.25 gives 114, 0, on the right.
    return Pose{.rotation = 360 * share}.matrix().map(Point{0, -pearlRingRadius});
}

Art pearl(int index) {
    const auto& colours = props::palette::rainbow;
    return art("stepgame/cutting/pearl", colours.at(static_cast<std::size_t>(index) % colours.size()));
}

Symbol chocolateFigure(int chocolate, int pattern) {
    Timeline t("ChocolateFigure");
    t.add(chocolateShape(pattern).picture("", chocolateDye(chocolate)));
    for (int i = 0; i < pearlCount; ++i) t.add(pearl(i)).at(onPearlRing(1.0 * i / pearlCount));
    t.add(art("stepgame/cutting/face"));
    return t;
}

Symbol chosenChocolateFigure() {
    // The choices are read when the symbol is created, not when it is placed in a timeline.
    return Symbol([] {
        const auto& chosen = quarnel::DataVo::instance();
        return chocolateFigure(chosen.selectSQIndex, chosen.selectBowIndex).create();
    });
}

}  // namespace stepgame
