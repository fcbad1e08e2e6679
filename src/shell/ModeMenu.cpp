/*
 * Lays out the mode menu on the root's menu frame: three shop windows with a play button and a
 * tapping hand that visits them in turn. The windows and the hand run on separate timelines of the
 * same length, and both take their timing from firstFrameOfTurn, which keeps hop and tap together.
 */
#include "shell/ModeMenu.h"

#include "engine/Text.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "props/Kitchens.h"
#include "props/Sparkles.h"
#include "shell/Frames.h"

namespace shell {

using namespace engine;
using namespace props;

namespace {

struct Window {
    Mode mode;
    const char* cake;
    Color color;
    Point place;
};

constexpr Window windows[] = {
    {Mode::StepGame, "shell/pancake_tower", palette::orange, {246, 412}},
    {Mode::RecipeA, "shell/layer_cake", palette::pink, {640, 412}},
    {Mode::RecipeB, "shell/marble_cake", palette::blue, {1034, 412}},
};

/// The windows take turns: the hand taps one while its cake hops.
constexpr int turnFrames = 56;
// Three turns of 56 frames make a round of 168.
constexpr int roundFrames = turnFrames * std::size(windows);

// Counts from the mode's number, which has to start at 1 for the first window: StepGame begins at
// frame 1, RecipeA at 57 and RecipeB at 113.
int firstFrameOfTurn(const Window& window) {
    return 1 + turnFrames * (static_cast<int>(window.mode) - 1);
}

Symbol look(const Window& window) {
    const int turn = firstFrameOfTurn(window);
    Timeline t("ShopWindow", roundFrames);
    t.add(art("shell/mode_card", window.color));
    // The cake squashes by turn + 14, rises 16 by turn + 21 and is back at rest by turn + 36, well
    // before the next window's turn.
    t.add(art(window.cake))
        .at(0, 122)
        .key(turn + 10)
        .key(turn + 14)
        .scale(1.02, 0.95)
        .key(turn + 21, Ease::Out)
        .by(0, -16)
        .scale(0.98, 1.02)
        .key(turn + 36, Ease::Bounce)
        .by(0, 16)
        .scale(1);
    t.add(twinkles({-140, -150, 280, 170}, 3));
    t.add(roundButton(Icon::Play, palette::green, 112)).at(0, 236);
    return t;
}

Symbol modeButton(const Window& window) {
    // The windows pop up one after the other, at full size on frames 13, 16 and 19.
    const int landed = 10 + 3 * static_cast<int>(window.mode);
    Timeline t("ModeButton", landed);
    t.add(button(look(window))).scale(0.6).key(landed, Ease::Back).scale(1);
    t.stop(landed);
    return t;
}

}  // namespace

void placeModeMenu(Timeline& root) {
    root.add(partyTable(Kitchen::Marble)).frame(frames::menu);
    Timeline hint("MenuHint", roundFrames);
    for (const Window& window : windows) {
        root.add(numbered("lev", static_cast<int>(window.mode)), modeButton(window))
            .frame(frames::menu)
            .at(window.place);
        const int turn = firstFrameOfTurn(window);
        // For RecipeA the hand shows from 57 to 112, fading in until 62 and out from 107.
        const int last = turn + turnFrames - 1;
        hint.add(tapHint())
            .frames(turn, last)
            .at(window.place + Point{30, 240})
            .scale(0.66)
            .alpha(0)
            .key(turn + 5)
            .alpha(1)
            .key(last - 5)
            .key(last)
            .alpha(0);
    }
    root.add(hint).frame(frames::menu).passive();
}

}  // namespace shell
