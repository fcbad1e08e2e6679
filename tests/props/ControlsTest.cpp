/*
 * Puts buttons, tiles, hints and sparkles on a bare stage and checks how they look and which of
 * them the pointer reaches.
 */
#include <gtest/gtest.h>

#include "players/Player.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "props/Sparkles.h"

namespace props {
namespace {

using namespace engine;

class Controls : public testing::Test {
protected:
    Node& put(const Symbol& symbol, Point at) {
        Node& node = player.stage().add(symbol.create());
        node.setPosition(at);
        return node;
    }

    players::Player player;
};

TEST_F(Controls, AButtonDipsUnderTheFingerAndStillTakesTheReleaseAtItsRim) {
    Node& next = put(roundButton(Icon::Next), {300, 300});
    int clicks = 0;
    next.on(events::click, next, [&] { ++clicks; });

    // This point is 49 units from the centre, near the rim. Only the child named look shrinks, so
    // the release at the same spot must still count as a click while the picture has drawn back.
    player.press(Point{349, 300});
    player.tick(10);
    EXPECT_LT(next.child("look").scaleX(), 0.95);
    player.release();
    player.tick(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(next.child("look").scaleX(), 1);
}

TEST_F(Controls, ATileCentresAndShrinksAPictureThatStandsOnItsOrigin) {
    // The picture spans y from -400 to 0, so its origin is at the middle of its foot. The tile
    // must move it to be centred on 300 and keep its ratio of 1 to 2, about 48.5 by 97.
    const Rect picture =
        put(choiceTile(zone({-100, -400, 200, 400})), {300, 300}).child("look.picture").stageBox();
    EXPECT_NEAR(picture.centre().y, 300, 0.01);
    EXPECT_NEAR(picture.height, 97, 1);
    EXPECT_NEAR(picture.width, picture.height / 2, 0.01);
}

TEST_F(Controls, HintsAndSparklesNeverTakeAPressFromWhatTheyPointAt) {
    // Added first, so everything put on the stage afterwards lies above it and would catch the
    // press if it could be hit.
    const Node* wanted = &put(button(zone(200, 200)), {300, 300});
    for (const Symbol& symbol : {tapHint(), dragHint({}, {}), swipeHint({}, {90, 0}), stirHint(), rubHint(),
                                 arrowHint(), make<Hint>(), sparkleBurst(), twinkles({0, 0, 60, 60})}) {
        put(symbol, {300, 300});
    }
    for (int frame = 0; frame < 40; ++frame, player.tick()) {
        for (double offset : {0, 20, 50})
            ASSERT_EQ(&player.stage().targetAt({300 + offset, 300 + offset}), wanted);
    }
}

TEST_F(Controls, ABurstCleansUpAfterItself) {
    burstSparkles(player.stage(), {300, 300});
    player.tick(5);
    EXPECT_EQ(player.stage().children().size(), 1u);
    // A whole burst length on top of the five frames already played, by which time the burst must
    // have removed itself.
    player.tick(sparkleBurstFrames);
    EXPECT_TRUE(player.stage().children().empty());
}

}  // namespace
}  // namespace props
