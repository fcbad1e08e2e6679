/*
 * Builds the screens that take the place of an outside service, and wires their buttons to
 * actions. standInAd composes a timeline from a card, lines of text and named buttons;
 * StandInScreen plays such a timeline and finds each button by the name in its Choice. A click and
 * the Back key both end in choose.
 */
#include "desktop/standins/StandInScreen.h"

#include "engine/Runtime.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "props/Waiting.h"

namespace desktop {

using namespace engine;

namespace {

/// Ahead of everything in the game, as another program's screen would be.
constexpr int keyPriority = 1000;

}  // namespace

StandInScreen::StandInScreen(Timeline look, std::vector<Choice> choices) : Clip(std::move(look)) {
    name = "standin";
    setTier(Tier::Outside);
    for (const Choice& choice : choices)
        child(choice.button).on(events::click, *this, [this, choice] { choose(choice); });
    // The list of choices must not be empty, since Back takes a copy of its first entry. Each key
    // event is stopped here, whichever key it is, and only Back leads on to a choice.
    stage().on(
        events::key, *this,
        [this, back = choices.front()](Event& key) {
            key.stop();
            key.preventDefault();
            if (key.key == Key::Back) choose(back);
        },
        keyPriority);
}

void StandInScreen::choose(const Choice& choice) {
    // A closing screen goes before its action runs, so the action already finds it gone.
    if (choice.closes) remove();
    choice.action();
}

Symbol standInText(const std::string& text, double size, Color color) {
    constexpr double width = 900;
    // The field is shifted so that the line sits around the origin: size 30 gives a box of 900 by
    // 48 with its corner at (-450, -18.6).
    Timeline t("StandInText");
    t.add(textField(width, size * 1.6, {.size = size, .color = color, .bold = true, .align = Align::Center},
                    text))
        .at(-width / 2, -size * 0.62)
        .passive();
    return t;
}

Symbol standInCard(const std::string& title, Color color) {
    Timeline t("StandInCard");
    const Art card = art("privacy/card", color);
    // Scaling works from the picture's own origin, which carries its centre to 1.15 times its
    // place; the offset of -1.15 times the centre brings it back to the origin.
    t.add(card).at(card.box().centre() * -1.15).scale(1.15);
    t.add(standInText(title, 46)).at(0, -284);
    return t;
}

Timeline standInAd(const std::string& network, Color color) {
    constexpr Point closeButton{1120, 90};
    Timeline t("StandInAd");
    t.add(sheet(stageRect, Dye::of(color).pale));
    t.add(standInCard("This is a stand-in", color)).at(stageRect.centre());
    t.add(standInText("An ad of the " + network + " would be shown here.", 30)).at(640, 246);
    t.add("standin_picture", props::button(props::hoppingCupcakes())).at(640, 570).scale(1.6);
    t.add(standInText("Nothing was fetched and nothing is sent.", 24)).at(640, 636);
    t.add("standin_close", props::roundButton(props::Icon::Cross, props::palette::red, 130)).at(closeButton);
    t.add(props::tapHint()).at(closeButton + Point{20, 34}).scale(0.8);
    return t;
}

}  // namespace desktop
