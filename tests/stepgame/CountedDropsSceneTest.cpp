/*
 * Drops squares on the scale and carries a melting bowl, each from a scene frame the test jumps to
 * directly. The scale's frame tells how many squares lie on it, whatever their order.
 */
#include <gtest/gtest.h>

#include "players/StepPlayer.h"

TEST(CountedDropsScene, TheScaleCountsSquaresInAnyOrderAndThenPauses) {
    players::StepPlayer player;
    player.startAt(stepgame::countedDropsFrame);
    player.runtime().run([&] { player.scene().gotoAndStop(29); });
    const auto count = [&] { return player.scene().clip("tiemmc.aa").currentFrame(); };

    player.drag(player.inScene("a2"), engine::Point{1100, 200});
    // Frame 10 stands for an empty scale, since a square let go elsewhere does not count.
    EXPECT_EQ(count(), 10);
    int dropped = 0;
    for (const std::string square : {"a4", "a2", "a1", "a3"}) {
        EXPECT_TRUE(player.shown(player.inScene("tipp.t" + square)));
        player.dragOn(29, square);
        EXPECT_EQ(count(), ++dropped);
        EXPECT_FALSE(player.shown(player.inScene("tipp.t" + square)));
    }
    // The pause outlasts 18 ticks and is over within the next 8.
    player.tick(18);
    EXPECT_EQ(player.scene().currentFrame(), 29);
    player.tick(8);
    EXPECT_EQ(player.scene().currentFrame(), 30);
}

TEST(CountedDropsScene, ABowlThatIsTakenAtOnceHasMeltedOnItsWayToTheTray) {
    players::StepPlayer player;
    player.startAt(stepgame::countedDropsFrame);
    player.runtime().run([&] { player.scene().gotoAndStop(31); });
    player.press(player.inScene("aa"));
    // The ten ticks of the glide must be enough for the melting to reach its last frame.
    player.glideTo({400, 300}, 10);
    const engine::Clip& bowl = player.scene().clip("gensui2");
    EXPECT_EQ(bowl.currentFrame(), bowl.totalFrames());
}
