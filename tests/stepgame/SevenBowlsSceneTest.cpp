/*
 * Touches bowls out of order and more than once to show that only different bowls count towards
 * the seven. The scene may leave frame 89 only after the last bowl has its colour.
 */
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "players/StepPlayer.h"

using engine::numbered;

TEST(SevenBowlsScene, TheLadleWaitsUntilSevenDifferentBowlsHaveTheirColour) {
    players::StepPlayer player;
    player.startAt(stepgame::sevenBowlsFrame);
    player.runtime().run([&] { player.scene().gotoAndStop(89); });
    const auto touch = [&](int bowl) { player.touchOn(89, numbered("bow_", bowl)); };

    // Seven touches reach only six bowls, because 2 comes twice and 5 is missing.
    for (int bowl : {2, 2, 7, 1, 3, 4, 6}) touch(bowl);
    player.tick(40);
    touch(2);
    player.tick(40);
    for (int bowl = 1; bowl <= 7; ++bowl) {
        EXPECT_EQ(player.scene().clip(numbered("bow_", bowl)).currentFrame(), bowl == 5 ? 1 : 3);
        EXPECT_EQ(player.shown(player.inScene(numbered("tip_", bowl))), bowl == 5);
    }

    touch(5);
    player.tick(25);
    // The last bowl is still taking its colour.
    EXPECT_EQ(player.scene().currentFrame(), 89);
    player.waitForArming(95);
    player.tick(60);
    EXPECT_EQ(player.scene().currentFrame(), 95);
}
