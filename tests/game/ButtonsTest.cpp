/*
 * Opens each screen of the game that has buttons and checks that a button takes a press on its
 * words and none just beside what it draws. A Screen says how to get there; lookAt() makes a new
 * player for it, follows those steps, collects the visible buttons below the given path and probes
 * points around and on each one. It only asks the stage for the target of a point and presses
 * nothing. The consent popups need the fixture's local server, while the ad cards and the rating
 * prompt need the demo option.
 */
#include <gtest/gtest.h>

#include "players/GamePlayer.h"
#include "privacy/CtrlEU.h"
#include "privacy/elements/HalButton.h"
#include "server/Server.h"
#include "shell/GameMain.h"
#include "support/Words.h"

namespace game {
namespace {

using namespace engine;

/// Around all that it and its children draw, on the stage, with unseen zones; a text field only where
/// its letters are.
Rect drawnBox(const Node& node) {
    Rect box;
    if (const auto* field = dynamic_cast<const TextField*>(&node)) {
        // Joined below without being mapped, unlike a node's content, whose extent is in the
        // node's own coordinates and has to go through its stage matrix first.
        box = support::lettersOf(*field);
    } else if (node.content()) {
        box = node.stageMatrix().map(node.content()->extent());
    }
    // Does not ask whether a child is visible, so hidden parts widen the box too.
    for (const auto& child : node.children()) box = box.united(drawnBox(*child));
    return box;
}

// A node counts as within itself. The pointer may find the button or something deep inside it, so
// the search climbs from the node found.
bool within(const Node& node, const Node& ancestor) {
    for (const Node* step = &node; step; step = step->parent()) {
        if (step == &ancestor) return true;
    }
    return false;
}

/// The buttons that a finger can tell apart: a button inside a button is pressed as part of it.
void collectButtons(const Node& node, std::vector<const Node*>& found) {
    // A hidden node hides everything below it, so its children are not searched either.
    if (!node.visible) return;
    // There are two kinds of button: one is told by its type name, the other by its C++ class.
    if (node.type() == "Button" || dynamic_cast<const privacy::HalButton*>(&node)) {
        found.push_back(&node);
        return;
    }
    for (const auto& child : node.children()) collectButtons(*child, found);
}

// Filled by position in the lists below, so the order of the fields matters. Entries that give no
// options get the default ones.
struct Screen {
    std::string name;
    // Has to return with the screen's buttons in place, because they are collected right
    // afterwards.
    std::function<void(players::GamePlayer&)> reach;
    /// Where its buttons are.
    std::string path;
    headless::Options options;
};

class Buttons : public testing::Test {
protected:
    void lookAt(const Screen& screen) {
        SCOPED_TRACE(screen.name);
        players::GamePlayer player(screen.options);
        screen.reach(player);
        std::vector<const Node*> buttons;
        collectButtons(player.node(screen.path), buttons);
        // Without this, a wrong path or a screen that never opened would pass, with nothing to
        // check.
        EXPECT_FALSE(buttons.empty());
        for (const Node* button : buttons) expectPressedOnlyOnItsLook(player, *button);
    }

    /// A press on its words reaches it, and a press just beside what it draws does not.
    static void expectPressedOnlyOnItsLook(players::GamePlayer& player, const Node& button) {
        SCOPED_TRACE(button.path());
        // A Button keeps what it draws in a child named look, and only that is measured; the other
        // kind is its own look.
        const Node& look = button.type() == "Button" ? button.child("look") : button;
        const Rect drawn = drawnBox(look);
        const Point middle = drawn.centre();
        // In stage units, outwards from the middle of each side. A look from (100, 50) to (200,
        // 90) is probed at (97, 70), (203, 70), (150, 47) and (150, 93).
        constexpr double beside = 3;
        for (const Point point :
             {Point{drawn.x - beside, middle.y}, Point{drawn.right() + beside, middle.y},
              Point{middle.x, drawn.y - beside}, Point{middle.x, drawn.bottom() + beside}}) {
            // A button at the stage's edge has no stage beside it on that side.
            if (!stageRect.contains(point)) continue;
            EXPECT_FALSE(within(player.stage().targetAt(point), button)) << point.x << ", " << point.y;
        }
        support::forEachWords(look, [&](const TextField& field) {
            const Point words = support::lettersOf(field).centre();
            EXPECT_TRUE(within(player.stage().targetAt(words), button)) << field.text();
        });
    }

    // Starts the game itself, so a screen that uses it must not call start() first.
    static void reachMenu(players::GamePlayer& player) {
        player.start();
        player.tap("root.title_mc.btnPlay");
        // With the stand-ins on, an ad comes first.
        player.waitUntil("the menu or an ad", [&] {
            return player.shown("standin") || player.clip("root").currentLabel() == "level_select";
        });
        if (player.shown("standin")) player.tap("standin.standin_close");
        // Needed even after the ad has been closed, since the wait above may have ended on the ad
        // before the menu was reached.
        player.waitForLabel("level_select");
    }

    // Jumps straight to a late frame instead of playing through: mode 2 is the layer cake, and any
    // other mode is treated as the marble cake. It may return with an ad still covering the end
    // screen, and closing that is left to the caller.
    static void reachEndScreen(players::GamePlayer& player, int mode) {
        reachMenu(player);
        player.tap("root.lev" + std::to_string(mode));
        const bool layerCake = mode == 2;
        // The test reaches into the game's own objects here, so the call goes through the runtime.
        player.runtime().run([&] { shell::game().gotoAndStop(layerCake ? 30 : 56); });
        player.tick(90);
        player.runtime().run(
            [&] { shell::game().showEndScreen(layerCake ? recipes::Recipe::A : recipes::Recipe::B); });
        player.waitUntil("the end screen or an ad over it",
                         [&] { return player.pressable("root.play_again_btn") || player.shown("standin"); });
    }

    /// The consent popups as the local server describes them, each opened by the description's own command.
    std::vector<Screen> consentPopups() {
        std::vector<Screen> popups;
        for (const char* popup : {"popup_age", "popup_child", "popup_gate", "popup_ads", "popup_parents_flag",
                                  "popup_parents_year", "popup_parents_age", "popup_parents_gate"}) {
            // The closure keeps only the pointer, which stays valid because the names are string
            // literals. Every popup opens in the same place, so all entries share one path; for
            // popup_age the command is "goto=popup_age;".
            popups.push_back({popup,
                              [popup](players::GamePlayer& player) {
                                  awaitPopup(player);
                                  player.runtime().run([&] {
                                      privacy::CtrlEU::INS().parseCmdList(std::string("goto=") + popup + ";");
                                  });
                                  player.tick(30);
                              },
                              "root.ctrlEU.curPopUp", served()});
        }
        return popups;
    }

    static void awaitPopup(players::GamePlayer& player) {
        player.start();
        // The description comes from a real server, so game time alone does not bring it. Each
        // round waits 20 ms of real time and then ticks once to let the game take in the reply.
        // After 200 rounds, at least four seconds, it gives up.
        for (int pause = 0; !player.shown("root.ctrlEU.curPopUp"); ++pause) {
            if (pause == 200) throw std::runtime_error("waited in vain for the consent popups");
            player.waitRealTime(20);
            player.tick();
        }
    }

    headless::Options served() { return {.consentUrl = server.address()}; }

    // Lives as long as the fixture, so its address holds for all screens of the test.
    server::Server server;
};

TEST_F(Buttons, TakePressesOnTheirWordsAndNeverBesideWhatTheyDraw) {
    const headless::Options demo{.demoAds = true};
    // Each entry gets its own player, so none depends on another having run. A step that throws
    // ends the whole test, and the screens after it are not looked at.
    std::vector<Screen> screens{
        {"play page",
         [](auto& player) {
             player.start();
             player.waitUntilPressable("root.title_mc.btnPlay");
         },
         "root"},
        {"layer cake's end screen", [](auto& player) { reachEndScreen(player, 2); }, "root"},
        {"marble cake's end screen", [](auto& player) { reachEndScreen(player, 3); }, "root"},
        {"exit dialog",
         [](auto& player) {
             reachMenu(player);
             player.runtime().key(Key::Back);
         },
         "leaveui.leave_ui"},
        {"resume overlay",
         [](auto& player) {
             reachMenu(player);
             // The overlay comes up on the return, so the game has to be sent away first.
             player.runtime().notify(events::deactivate);
             player.runtime().notify(events::activate);
         },
         "leaveui.resume_ui"},
        {"win overlay",
         [](auto& player) {
             // The base class is named outright in these calls, which fixes whose startAt and
             // playScene run.
             player.StepPlayer::startAt(stepgame::fridgeFrame);
             player.StepPlayer::playScene();
             player.tick(30);
         },
         "root.main.win"},
        {"final screen",
         [](auto& player) {
             player.StepPlayer::startAt(stepgame::decorationFrame);
             player.StepPlayer::playScene();
             player.waitUntilPressable("root.main.btnSave");
         },
         "root.main"},
        {"gear's menu",
         [](auto& player) {
             // The gear's menu is reached only after the consent popup has been answered: choose
             // an age, go on, play, and then open the settings.
             awaitPopup(player);
             player.runtime().run([] { privacy::CtrlEU::INS().parseCmdList("btnMainConsent=1;"); });
             player.tap("root.ctrlEU.curPopUp.agebtns20_age.mc.b15");
             player.tap("root.ctrlEU.curPopUp.btn_next");
             player.tap("root.ctrlEU.curPopUp.btn_play");
             player.tap("root.settings_mc.settings.btnConfig");
             player.waitUntilPressable("root.settings_mc.settings.menu.btnCns.btnMainConsent");
         },
         "root.settings_mc.settings.menu", served()},
        {"first network's card",
         [](auto& player) {
             // Does not use reachMenu(), which would close the very card wanted here.
             player.start();
             player.tap("root.title_mc.btnPlay");
             player.waitUntilPressable("standin.standin_close");
         },
         "standin", demo},
        {"second network's card",
         [](auto& player) {
             reachEndScreen(player, 3);
             // The end screen may be ready before the ad is, so this waits for the card itself.
             player.waitUntilPressable("standin.standin_close");
         },
         "standin", demo},
        {"rating prompt",
         [](auto& player) {
             player.start();
             player.waitUntilPressable("root.title_mc.btnPlay");
             player.runtime().run([] { shell::game().adPoints.askForRating(); });
             player.waitUntilPressable("standin.standin_rate");
         },
         "standin", demo},
    };
    for (Screen& popup : consentPopups()) screens.push_back(std::move(popup));
    for (const Screen& screen : screens) lookAt(screen);
}

}  // namespace
}  // namespace game
