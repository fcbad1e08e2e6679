#include "props/Buttons.h"

#include <algorithm>
#include <array>

#include "engine/Clip.h"
#include "engine/Runtime.h"

namespace props {

using namespace engine;

namespace {

constexpr double drawnDiameter = 100;
constexpr double drawnTileSide = 124;

/// Watches the pointer each frame, so that only a button that somebody has armed listens for presses.
class Button final : public Node {
public:
    explicit Button(const Symbol& look) : look_(add(look.create())) {
        look_.name = "look";
        handCursor = true;
        childrenTakePointer = false;
        // The look shrinks under the finger; the place that takes the release must not. It covers what the
        // look fills, and not the empty part of a text box, which may be far wider than the words.
        add(zone(look_.filledBox()).create());
        stage().on(events::frame, *this, &Button::followFinger);
    }

    std::string type() const override { return "Button"; }

private:
    bool underFinger() const {
        if (!stage().pointerDown() || stage().carried() || !shown()) return false;
        return stageBox().contains(stage().pointer()) && &stage().targetAt(stage().pointer()) == this;
    }

    void followFinger() {
        if (dipped_ == underFinger()) return;
        dipped_ = !dipped_;
        const double scale = dipped_ ? 0.92 : 1;
        tween(look_, dipped_ ? 0.07 : 0.25, {.scaleX = scale, .scaleY = scale}, Ease::Back);
    }

    Node& look_;
    bool dipped_ = false;
};

Symbol scaled(Symbol symbol, double scaleX, double scaleY) {
    Timeline t;
    t.add(std::move(symbol)).scale(scaleX, scaleY);
    return t;
}

}  // namespace

Art icon(Icon which) {
    constexpr std::array names{"play",  "next",  "left",    "right", "up",         "down",
                               "tick",  "cross", "replay",  "home",  "more_games", "camera",
                               "reset", "music", "effects", "off",   "gear"};
    return art(std::string("props/ui/icon_") + names.at(static_cast<std::size_t>(which)));
}

Symbol button(Symbol look) {
    return make<Button>(std::move(look));
}

Symbol roundButton(Icon which, Color color, double diameter) {
    return roundButton(icon(which), color, diameter);
}

Symbol roundButton(Symbol picture, Color color, double diameter) {
    Timeline t;
    t.add(art("props/ui/button_round", color)).scale(diameter / drawnDiameter);
    t.add(std::move(picture)).scale(diameter / drawnDiameter);
    return button(t);
}

Symbol wideButton(Icon which, Color color, Symbol caption) {
    Timeline t;
    t.add(art("props/ui/button_wide", color));
    t.add(icon(which)).at(-106, -1);
    t.add("label", std::move(caption)).at(-64, -48).setUp([color](Node& label) {
        // White letters alone are too faint on the lighter colours.
        label.glow = Glow{.color = Dye::of(color).outline, .radius = 3, .strength = 4};
    });
    return button(t);
}

Symbol captionField() {
    // Room for two lines, or one of Arabic script, whose font leaves much room above and below.
    return textField(196, 96, {.size = 34, .color = 0xFFFFFF, .bold = true, .align = Align::Center});
}

Symbol choiceTile(Symbol picture, Color color, double side) {
    Timeline t;
    t.add(art("props/ui/tile", color)).scale(side / drawnTileSide);
    t.add("picture", fitted(std::move(picture), side * 0.78, side * 0.78));
    return button(t);
}

Symbol chosenMark(double side) {
    return scaled(art("props/ui/tile_chosen"), side / drawnTileSide, side / drawnTileSide);
}

Symbol panel(double width, double height, Color color) {
    return scaled(art("props/ui/panel", color), width / 440, height / 330);
}

Symbol fitted(Symbol picture, double width, double height) {
    Timeline t;
    t.add(std::move(picture)).setUp([=](Node& node) {
        const Rect box = node.localBox();
        if (box.empty()) return;
        const double scale = std::min(width / box.width, height / box.height);
        node.setScale(scale);
        node.setPosition(box.centre() * -scale);
    });
    return t;
}

Symbol pulsing(Symbol look) {
    Timeline t("Pulse", 36);
    t.add("pulse", std::move(look)).key(18).scale(1.07).key(36).scale(1);
    return t;
}

}  // namespace props
