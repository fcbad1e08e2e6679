/*
 * Checks which way the settings button's menu opens and how the magnet moves the button. placeAt
 * builds a small screen around a new BtnConfig; the tests then tap it, read its menu or turn the
 * screen to another frame.
 */
#include "ConsentFixture.h"
#include "privacy/BtnConfig.h"

namespace privacy {
namespace {

using namespace engine;

class CornerButton : public DescriptionTest {
protected:
    // Removes the screen of an earlier call first, so a reference from that call must not be used
    // afterwards. The button is found again under the name settings, not by what emplace returns.
    BtnConfig& placeAt(Point place) {
        Timeline t("Screen", 2);
        t.add("holder", group({nothing()})).at(place);
        run([&] {
            if (Node* earlier = game.stage().find("screen")) earlier->remove();
            Clip& screen = game.stage().emplace<Clip>(t.stop(1));
            screen.name = "screen";
            screen.child("holder").emplace<BtnConfig>();
        });
        return game.stage().child<BtnConfig>("screen.holder.settings");
    }
};

TEST_F(CornerButton, ItsMenuOpensTowardsTheMiddleFromEveryQuarter) {
    // The number is the menu's frame without consent: 1, 3, 5 and 7 for the corners clockwise from
    // the top left. Consent adds one, so the top right gives 3 or 4. (1999, 999) lies off the
    // stage, and even there the opened menu must fit on it.
    const std::pair<Point, int> places[] = {
        {{0, 0}, 1}, {{1280, 9}, 3}, {{1999, 999}, 5}, {{9, 760}, 7}, {{640, 400}, 1}};
    for (const int consent : {0, 1}) {
        command("btnMainConsent=" + std::to_string(consent) + ";");
        for (const auto& [place, frame] : places) {
            BtnConfig& button = placeAt(place);
            EXPECT_EQ(button.clip("menu").currentFrame(), frame + consent);
            EXPECT_FALSE(button.child("menu").visible);
            game.tap("screen.holder.settings.btnConfig");
            const Rect menu = button.child("menu").stageBox();
            EXPECT_TRUE(stageRect.contains({menu.x, menu.y}) &&
                        stageRect.contains({menu.right(), menu.bottom()}));
            EXPECT_EQ(game.pressable("screen.holder.settings.menu.btnCns.btnMainConsent"), consent == 1);
        }
    }
    game.tap("screen.holder.settings.menu.btnPrv.btnMainPrivacy");
    EXPECT_TRUE(game.shown("policy"));
    EXPECT_FALSE(game.shown("screen.holder.settings.menu")) << "the menu closes behind what it opened";
    EXPECT_EQ(game.clip("screen.holder.settings.btnConfig").currentFrame(), 1);
}

TEST_F(CornerButton, TheMagnetPullsItIntoItsCornerAndItLeavesWithItsFrame) {
    PrivacyPolicy::INS().btnConfigMagnetCorner = true;
    BtnConfig& button = placeAt({700, 400});
    const Node& gear = button.child("btnConfig");
    // From (700, 400) the button goes to the lower right: 5 beyond 1280 and 768, less half the
    // gear's size cut to a whole number.
    EXPECT_EQ(button.toStage({}),
              (Point{1285 - std::trunc(gear.width() / 2), 773 - std::trunc(gear.height() / 2)}));
    game.tick(3);
    EXPECT_TRUE(game.shown("screen.holder"));
    game.clip("screen").gotoAndStop(2);
    game.tick();
    EXPECT_FALSE(game.shown("screen.holder"));
}

}  // namespace
}  // namespace privacy
