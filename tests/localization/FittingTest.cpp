#include <gtest/gtest.h>

#include "localization/Fitting.h"
#include "players/Player.h"

namespace localization {
namespace {

using engine::TextField;

class FittingTest : public testing::Test {
protected:
    TextField& field(double width, double height, double size = 30) {
        return holder.emplace<TextField>(width, height, engine::TextFormat{.size = size});
    }

    static double sizeOf(const TextField& field) { return *field.format().size; }
    static bool fits(const TextField& field) {
        return field.textWidth() + 5 <= field.width() && field.textHeight() + 5 <= field.height();
    }

    players::Player game;
    engine::Node& holder = game.stage().emplace<engine::Node>();
};

TEST_F(FittingTest, ATextWithRoomKeepsItsStartSizeAndTurnsBold) {
    const struct {
        Fit fit;
        double size;
    } cases[] = {{{}, 30}, {{.size = 15}, 15}, {{.size = 15, .sizeAdditive = -2}, 13}, {{.size = -5}, 29}};
    for (const auto& [fit, size] : cases) {
        TextField& txt = field(400, 100);
        fitText(txt, "Play", fit);
        EXPECT_EQ(sizeOf(txt), size);
        EXPECT_EQ(txt.format().bold, true);
        EXPECT_EQ(txt.y(), 0);
    }
}

TEST_F(FittingTest, ShrinksToTheLargestSizeThatFits) {
    const struct {
        const char* text;
        double width, height;
        int maxLine;
    } cases[] = {
        {"one line only", 120, 300, 1},
        {"Unbreakable", 120, 300, 5},
        {"もういちどあそぶ", 120, 300, 5},
        {"low\nbox", 400, 40, 1},
    };
    for (const auto& [text, width, height, maxLine] : cases) {
        SCOPED_TRACE(text);
        TextField& txt = field(width, height);
        fitText(txt, text, {.maxLine = maxLine});
        EXPECT_EQ(txt.text(), text);
        EXPECT_TRUE(fits(txt));
        txt.setFormat({.size = sizeOf(txt) + 1});
        EXPECT_FALSE(fits(txt));
    }
}

TEST_F(FittingTest, BreaksAtSpacesBeforeItShrinks) {
    TextField& three = field(120, 300);
    fitText(three, "cakes cakes cakes", {.maxLine = 3});
    EXPECT_EQ(three.text(), "cakes\ncakes\ncakes");
    EXPECT_EQ(sizeOf(three), 30);

    TextField& two = field(120, 300);
    fitText(two, "cakes cakes cakes", {.maxLine = 2});
    EXPECT_EQ(two.text(), "cakes cakes\ncakes");
    EXPECT_TRUE(fits(two));
}

TEST_F(FittingTest, GivesUpAfterAHundredTriesWithTheTextWhole) {
    TextField& txt = field(4, 4);
    fitText(txt, "no room at all", {.maxLine = 5, .size = 120});
    EXPECT_EQ(txt.text(), "no room at all");
    EXPECT_EQ(sizeOf(txt), 21);
}

TEST_F(FittingTest, ASqueezedFieldFitsAsIfItsTextWereWider) {
    TextField& txt = field(200, 100);
    const auto sizeAt = [&](double scaleX) {
        holder.setScale(scaleX, 1);
        fitText(txt, "Unbreakable", {.size = 60, .centreY = 50});
        EXPECT_DOUBLE_EQ(txt.y(), 50 - txt.textHeight() * scaleX / 2 - 2);
        return sizeOf(txt);
    };
    const double plain = sizeAt(1);
    EXPECT_LT(sizeAt(0.75), plain);
    EXPECT_LT(sizeAt(0.8), plain);
    EXPECT_EQ(sizeAt(0.78), plain);
}

TEST_F(FittingTest, CentresAFieldThatIsScaledToNothing) {
    TextField& txt = field(200, 100);
    holder.setScale(0);
    fitText(txt, "Play", {.centreY = 50});
    EXPECT_DOUBLE_EQ(txt.y(), 50 - txt.textHeight() / 2 - 2);
}

}  // namespace
}  // namespace localization
