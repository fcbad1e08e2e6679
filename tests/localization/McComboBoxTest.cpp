#include <gtest/gtest.h>
#include <unistd.h>

#include "localization/TranslateClass.h"
#include "players/Player.h"

namespace localization {
namespace {

using engine::TextField;

/// A game that shows nothing but a chooser.
class Chooser : public players::Player {
public:
    using Player::Player;

    void show(Localization& table = TranslateClass::instance()) {
        engine::Node& box = stage().add(table.mcComboBox());
        box.setPosition({500, 660});
        box.setScale(1.6);
        tick();
    }

    /// A finger arrives without hovering first, and stays where it was lifted.
    void touch(engine::Point point) {
        press(point);
        release();
        tick(3);
    }

    engine::Point face() { return node("locBox").toStage({75, 22}); }
    engine::Point button(const std::string& label) { return popup().child(label).stageBox().centre(); }
    engine::Node& popup() { return node("locBox.popup"); }
    std::string text(const std::string& path) { return stage().child<TextField>(path + ".txt").text(); }

    void pick(const std::string& label) {
        touch(face());
        touch(button(label));
    }
};

TEST(McComboBoxTest, FadesInWhilePointedAtAndOutAfterwards) {
    Chooser game;
    game.show();
    const auto expectNextFrame = [&](bool open, double alpha) {
        game.tick();
        EXPECT_EQ(game.popup().visible, open);
        EXPECT_EQ(game.popup().alpha(), alpha);
        EXPECT_EQ(game.clip("locBox").currentFrame(), open ? 2 : 1);
    };
    game.stage().move(game.face());
    expectNextFrame(true, 0.5);
    expectNextFrame(true, 1);

    const engine::Point top = game.button("hi");
    for (double y = game.face().y; y > top.y; y -= 2) {
        game.stage().move({top.x, y});
        expectNextFrame(true, 1);
    }
    EXPECT_EQ(game.clip("locBox.popup.hi").currentFrame(), 2);
    EXPECT_EQ(game.clip("locBox.popup.da").currentFrame(), 1);

    game.stage().move({10, 10});
    expectNextFrame(true, 0.5);
    expectNextFrame(true, 0);
    expectNextFrame(false, 0);
}

TEST(McComboBoxTest, EveryLanguageCanBePickedByTouchAndIsThereAfterARestart) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("chooser-" + std::to_string(getpid()));
    std::string picked = "en_uk";
    for (std::size_t index = 0; index <= 26; ++index) {
        Chooser game({.dataDir = dataDir});
        game.show();
        EXPECT_EQ(game.clip("locBox.flag").currentLabel(), picked);
        if (index == 26) break;

        picked = game.popup().children().at(index + 1)->name;
        game.pick(picked);
        EXPECT_EQ(TranslateClass::instance().language()->iconLabel, picked);
        EXPECT_EQ(game.clip("locBox.flag").currentLabel(), picked);
        EXPECT_FALSE(game.popup().visible);
    }
    std::filesystem::remove_all(dataDir);
}

TEST(McComboBoxTest, OpensAgainAfterAChoiceAndClosesOnATouchElsewhere) {
    Chooser game;
    game.show();
    game.pick("sv");
    EXPECT_EQ(game.text("locBox"), "SVENSKA");
    game.pick("pl");
    EXPECT_EQ(game.text("locBox"), "JĘZYK POLSKI");

    game.touch(game.face());
    EXPECT_TRUE(game.popup().visible);
    game.touch({10, 10});
    EXPECT_FALSE(game.popup().visible);
    game.touch(game.button("de"));
    EXPECT_EQ(game.text("locBox"), "JĘZYK POLSKI");
}

TEST(McComboBoxTest, ButtonsFillRowsUpwardFromTheBox) {
    Chooser game;
    game.show();
    const double width = game.popup().child("en_us").width();
    const double left = (150 - 3 * width) / 2;
    EXPECT_EQ(game.popup().child("en_us").position(), (engine::Point{left, -26}));
    EXPECT_EQ(game.popup().child("hi").position(), (engine::Point{left + width, -266}));
}

TEST(McComboBoxTest, ALanguageWithoutAFlagGetsTheGlobeAndStillWorks) {
    struct Table : Localization {
        Table() : Localization(2, MenuAlignment::Left) {
            addLanguage("EN", "en_us", "EN", "English");
            addLanguage("halvane/CS", "cs", "CS", "Čeština");
            loadCookiesOrUseOSlangOrSetDefault();
        }
    };
    Chooser game;
    game.show(engine::instanceOf<Table>());
    EXPECT_EQ(game.popup().child("en_us").x(), 0);
    EXPECT_EQ(game.clip("locBox.popup.cs.flag").currentLabel(), "gg");
    EXPECT_EQ(game.count("log", "[!!!LOCALISATION ERROR!!!] flag is missing: cs"), 1);

    game.pick("cs");
    EXPECT_EQ(game.text("locBox"), "ČEŠTINA");
    EXPECT_EQ(game.clip("locBox.flag").currentLabel(), "en_us");
}

}  // namespace
}  // namespace localization
