#include "halvane/construct/McHalvaneBanner.h"

#include "props/Buttons.h"

namespace halvane::construct {
namespace {

using namespace engine;
using props::Icon;
namespace palette = props::palette;

constexpr double iconY = 124;

/// Drawn small, with an unseen margin that reaches away from the thumbnail.
Symbol arrow(Icon direction, double outward) {
    Timeline t;
    t.add(art("props/ui/button_round", palette::blue)).scale(0.6);
    t.add(props::icon(direction)).scale(0.6);
    t.add(zone(130, 130)).at(outward * 25, 0);
    return props::button(t);
}

Symbol gleam() {
    Timeline t("Gleam", 12);
    t.add(art("halvane/gleam")).until(11).key(11, Ease::Out).alpha(0);
    t.stop(12);
    return t;
}

/// One after the other, around the thumbnail.
Symbol glints() {
    constexpr Point places[] = {{-84, -52}, {86, 50}, {-88, 52}};
    Timeline t("Glints", 34);
    int first = 1;
    for (const Point place : places) {
        t.add(art("props/ui/sparkle"))
            .frames(first, first + 18)
            .at(place)
            .scale(0.05)
            .key(first + 8)
            .scale(0.6)
            .key(first + 18)
            .scale(0.05);
        first += 7;
    }
    t.stop(34);
    return t;
}

Symbol iconHolder() {
    Timeline t;
    t.add(props::fitted(art("halvane/skeleton"), carouselIconArea.width - 8, carouselIconArea.height - 8));
    t.add("osv", gleam()).passive();
    return t;
}

Symbol buzzingBee() {
    Timeline t("Buzz", 6);
    t.add(art("halvane/bee_wings")).at(2, -10).key(3).scale(1, 0.55).key(6).scale(1);
    t.add(art("halvane/bee"));
    return t;
}

/// Loops the loop, and settles where it began.
Symbol beeFlight() {
    Timeline t("Bee", 44);
    t.add(buzzingBee())
        .key(12)
        .at(-14, 26)
        .rotate(-14)
        .key(23)
        .at(10, 34)
        .rotate(10)
        .key(34)
        .at(14, 6)
        .rotate(16)
        .key(44)
        .at(0, 0)
        .rotate(0);
    t.stop(44);
    return t;
}

}  // namespace

Timeline McHalvaneBanner() {
    Timeline t("McHalvaneBanner");
    t.add(art("halvane/stall"));
    t.add("txtMG", textField(160, 40, {.size = 18, .color = palette::pink, .align = Align::Center}))
        .at(-80, 2);
    t.add("txt", textField(224, 28, {.size = 15, .color = palette::chocolate, .align = Align::Center}))
        .at(-112, 201);
    t.add("icoCont", iconHolder()).at(0, iconY);
    t.add("btnLeft", arrow(Icon::Left, -1)).at(-111, iconY);
    t.add("btnRight", arrow(Icon::Right, 1)).at(111, iconY);
    t.add("fx", glints()).at(0, iconY).passive();
    t.add("bee", beeFlight()).at(120, 26).passive();
    return t;
}

}  // namespace halvane::construct
