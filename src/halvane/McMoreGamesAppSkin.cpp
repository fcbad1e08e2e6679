#include "halvane/McMoreGamesAppSkin.h"

#include "props/Buttons.h"

namespace halvane {
namespace {

using namespace engine;
using props::Icon;
namespace palette = props::palette;

constexpr double buttonColumn = 1214;

Symbol head() {
    Timeline t;
    t.add(art("halvane/awning"));
    // Labels are fitted to their field's height, and Arabic and Devanagari have tall lines: their fields
    // reach past the plaque, so that those texts are not shrunk where the letters would fit.
    t.add("txt", textField(470, 84, {.size = 42, .color = palette::pink, .align = Align::Center})).at(405, 4);
    t.add("btnClose", props::roundButton(Icon::Cross, palette::red)).at(buttonColumn, 58);
    return t;
}

Symbol rowHolder() {
    Timeline t;
    t.add("rows", nothing());
    return t;
}

}  // namespace

Timeline McMoreGamesAppSkin() {
    Timeline t("McMoreGamesAppSkin");
    t.add(art("halvane/shop")).scale(1, skinStretch);
    t.add("holder", rowHolder()).at(0, -268);
    t.add("mcHead", head()).scale(1, skinStretch);
    t.add("btnUp", props::roundButton(Icon::Up, palette::blue, 108))
        .at(buttonColumn, 400)
        .scale(1, skinStretch);
    t.add("btnDown", props::roundButton(Icon::Down, palette::blue, 108))
        .at(buttonColumn, 680)
        .scale(1, skinStretch);
    return t;
}

}  // namespace halvane
