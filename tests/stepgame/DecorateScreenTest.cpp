/*
 * Taps through the decoration screen and compares the stored choice, the list and the drawn cake.
 * A choice goes from a category button and a tile into DataVo and onto the cake, which a small
 * picture captures for comparison. Categories count from 0 and items from 1, and a bare category
 * stores one more than its number of items.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/Bitmap.h"
#include "engine/Text.h"
#include "players/StepPlayer.h"
#include "quarnel/DataVo.h"

using namespace engine;
using namespace stepgame;

namespace {

class DecorateScreenTest : public testing::Test {
protected:
    DecorateScreenTest() {
        player.startAt(decorationFrame);
        player.tap(player.pointOn("root.main.midLoading.nextbtn"));
    }

    void tap(const std::string& path) { player.tap(player.pointOn(player.inScene("List." + path))); }
    int frameOf(const std::string& path) { return player.scene().clip(path).currentFrame(); }
    int page() { return frameOf("List.List.mc"); }
    int stored(int category) { return quarnel::DataVo::instance().data.at(numbered("LV", category)); }

    std::string preview() {
        // Long enough for the sparkles to end.
        player.tick(25);
        // A quarter of the 1280 by 768 stage is enough to tell the cakes apart.
        Bitmap picture(320, 192, 0);
        picture.draw(player.scene().child("Show"), {.matrix = Matrix::scaling(0.25, 0.25)});
        return picture.toPng();
    }

    players::StepPlayer player;
};

TEST_F(DecorateScreenTest, EveryItemIsStoredAndChangesTheCakeInItsOwnWay) {
    // The bare cake goes in first, so an item that changes nothing fails as a duplicate.
    std::set<std::string> seen{preview()};
    int category = 0;
    for (int count : {12, 12, 12, 11, 5}) {
        tap(numbered("btn", category));
        for (int item = 1; item <= count; ++item) {
            // A page holds six tiles, so item 7 needs the second one.
            if (item == 7) tap("List.btnDown");
            tap(numbered("List.mc.a", item));
            EXPECT_EQ(stored(category), item);
            EXPECT_TRUE(seen.insert(preview()).second) << category << ", " << item;
            EXPECT_TRUE(player.hinting());
        }
        // Still on the last page here, where a surplus tile would show up.
        EXPECT_FALSE(player.scene().find(numbered("List.List.mc.a", count + 1)));
        ++category;
    }
    EXPECT_FALSE(player.scene().find("List.btn5"));
}

TEST_F(DecorateScreenTest, PagesWrapRoundAndACategoryOpensOnItsFirst) {
    // Going up from page 1 leads to page 2, the last one, and going down from there returns to 1.
    tap("List.btnUp");
    EXPECT_EQ(page(), 2);
    tap("List.btnDown");
    EXPECT_EQ(page(), 1);
    tap("List.btnDown");
    tap("btn0");
    EXPECT_EQ(page(), 1);

    tap("btn4");
    // Five items fit on one page, so turning it stays on page 1.
    tap("List.btnDown");
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(player.scene().child("List.btn0").glow);
    EXPECT_TRUE(player.scene().child("List.btn4").glow);
}

TEST_F(DecorateScreenTest, ResetBaresTheCakeAndLeavesTheListAlone) {
    const std::string bare = preview();
    // Category 1 comes last, so the list should still be on its frame 2 after the reset.
    for (int category : {4, 3, 2, 0, 1}) {
        tap(numbered("btn", category));
        tap("List.mc.a2");
    }
    tap("List.btnDown");
    player.tap("root.main.btnReset");

    EXPECT_TRUE(preview() == bare);
    // Twelve items give 13 for none, eleven give 12 and five give 6.
    EXPECT_EQ((std::array{stored(0), stored(1), stored(2), stored(3), stored(4)}),
              (std::array{13, 13, 13, 12, 6}));
    EXPECT_EQ(frameOf("List.List"), 2);
    EXPECT_EQ(page(), 2);
}

TEST_F(DecorateScreenTest, SlipsAndPressesBesideTheTilesChooseNothing) {
    const Point first = player.pointOn(player.inScene("List.List.mc.a1"));
    const Point second = player.pointOn(player.inScene("List.List.mc.a2"));
    // The press starts on a tile and ends on another one, beside the tiles or outside the stage.
    for (Point end : {second, Point{820, 500}, Point{-40, 900}}) {
        player.press(first);
        player.glideTo(end);
        player.release();
    }
    // Halfway between two tiles lies the gap.
    player.tap(between(first, second, 0.5));
    player.tap(Point{820, 500});

    EXPECT_EQ(stored(0), 13);
    EXPECT_EQ(player.count("sound", "DianJi"), 0);
    EXPECT_TRUE(player.hinting());
}

TEST_F(DecorateScreenTest, ShowIsOfferedAfterTwoSeconds) {
    player.tick(50);
    EXPECT_FALSE(player.shown("root.main.showBtn"));
    // At 30 frames a second two seconds are 60 ticks, which 50 do not reach and 61 do.
    player.tick(11);
    ASSERT_TRUE(player.shown("root.main.showBtn"));
    player.tap("root.main.showBtn");
    EXPECT_EQ(player.container().currentFrame(), finalFrame);
}

}  // namespace
