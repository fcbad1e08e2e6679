/*
 * Builds the artwork of the menu buttons, the popup cover and the input elements from named parts.
 * The names are a contract with the element classes, which look up `b0`, `b1` and so on, `bb`,
 * `txt` and the `txt_` fields by them, so a renamed part must be renamed there too. Keys are laid
 * out in blocks by `keyPlace` and start without a label; the elements write the labels and attach
 * the presses.
 */
#include "privacy/Symbols.h"

#include "engine/Text.h"
#include "engine/Timeline.h"
#include "props/Buttons.h"

namespace privacy {

using namespace engine;
namespace palette = props::palette;

namespace {

// The distance between the centres of neighbouring keys, across and down, and also the side of a
// key's press zone. The two must stay equal for the zones to touch without overlapping.
constexpr double keyPitch = 90;

/// One centred line; `middle` is the middle of its letters.
Placement& addLine(Timeline& t, std::string name, Point middle, double width, double size, Color color,
                   std::string text = {}) {
    // The box is 1.4 times the letter size high but starts only 0.58 of the size above `middle`,
    // because the letters sit above the middle of their box. At size 50 the box is 70 high and
    // starts 29 above.
    const TextFormat format{.size = size, .color = color, .bold = true, .align = Align::Center};
    return t.add(std::move(name), textField(width, size * 1.4, format, std::move(text)))
        .at(middle.x - width / 2, middle.y - size * 0.58)
        .passive();
}

Symbol key(Color color) {
    Timeline look;
    look.add(art("props/ui/tile", color)).scale(0.65);
    // Keys stand edge to edge, so that a finger between two still presses one.
    look.add(zone(keyPitch, keyPitch));
    Timeline t("Key");
    t.add(props::button(look));
    addLine(t, "txt", {}, 80, 34, ink);
    return t;
}

/// The place of a key in a block of keys that is centred on x 0.
Point keyPlace(int index, int columns, double top) {
    // `index / columns` is a whole-number division that gives the row, so it must come before the
    // multiplication. With 5 columns, index 7 is column 2 of row 1: x is 0 and y is `top` + 90.
    return {(index % columns - (columns - 1) / 2.0) * keyPitch, top + index / columns * keyPitch};
}

void addAgeDisplay(Timeline& t, double y) {
    t.add(art("privacy/slate")).at(0, y);
    addLine(t, "txt_age", {0, y}, 150, 46, 0xFFFFFF);
}

Symbol menuButton(const std::string& picture, std::string caption, Color color) {
    Timeline t;
    t.add(art("props/ui/button_wide", color)).scale(0.9);
    t.add(art(picture)).at(-94, -1).scale(0.85);
    // The caption is centred on x 30, not 0, to leave room for the picture at -94; its box runs
    // from -70 to 130.
    addLine(t, "label", {30, -1}, 200, 29, 0xFFFFFF, std::move(caption));
    return props::button(t);
}

}  // namespace

Symbol BtnMainPrivacy() {
    return menuButton("privacy/icon_shield", "Privacy", palette::indigo);
}

Symbol BtnMainConsent() {
    return menuButton("privacy/icon_choices", "Ad choices", palette::indigo);
}

Symbol McBgCover() {
    return group({sheet(Rect::around({}, stageWidth, stageHeight), 0x46284B, 0.6)});
}

Symbol McScroll() {
    Timeline t("McScroll");
    t.add(art("privacy/wheel"));
    t.add("txt", textField(220, 200, {.size = 52, .color = ink, .bold = true, .align = Align::Center}))
        .at(-110, -88);
    t.add(art("privacy/wheel_glass")).passive();
    t.add("btnUp", props::roundButton(props::Icon::Up, palette::blue, 84)).at(196, -52);
    t.add("btnDown", props::roundButton(props::Icon::Down, palette::blue, 84)).at(196, 50);
    return t;
}

Symbol McAge9() {
    Timeline t("McAge9");
    addAgeDisplay(t, -94);
    for (int digit = 0; digit <= 9; ++digit) {
        // Puts the digits in the order of a telephone: 1 takes place 0, 9 takes place 8 and 0
        // takes place 9, giving the rows 1 to 5 and 6 to 0.
        t.add(numbered("b", digit), key(palette::blue)).at(keyPlace((digit + 9) % 10, 5, 0));
    }
    // Place 4 of 5 with the display's own y sets backspace above the last column, at x 180, beside
    // the typed age.
    t.add("bb", key(palette::pink)).at(keyPlace(4, 5, -94));
    return t;
}

Symbol McAge20() {
    constexpr int columns = 7;
    constexpr double top = -46;
    Timeline t("McAge20");
    addAgeDisplay(t, top - 90);
    for (int age = 0; age <= 19; ++age) {
        // Names run against places: `b19` comes first and `b0` last. `HalAge20Btn` labels key n
        // with 19 - n, so the player reads the ages upwards from 0. Change both together.
        t.add(numbered("b", 19 - age), key(palette::blue)).at(keyPlace(age, columns, top));
    }
    // Twenty ages fill places 0 to 19 of three rows of seven, and backspace takes the one left
    // over, at the end of the last row.
    t.add("bb", key(palette::pink)).at(keyPlace(20, columns, top));
    return t;
}

Symbol McParentsTask() {
    Timeline t("McParentsTask");
    t.add(art("privacy/blackboard")).at(0, -62);
    addLine(t, "txt_task", {}, 420, 50, 0xFFFFFF);
    addLine(t, "txt_X", {0, -27}, 420, 50, palette::yellow);
    // The six names must match `keyCount` in `HalParentsTask.cpp`. One row of six runs from x -225
    // to 225.
    for (int i = 0; i < 6; ++i) t.add(numbered("b", i), key(palette::blue)).at(keyPlace(i, 6, 88));
    addLine(t, "txt_wrong", {0, 148}, 600, 20, 0xC9304E, "Not quite. Here is another one.");
    return t;
}

}  // namespace privacy
