/*
 * Builds a scroll list alone in an empty scene, without the game around it, and walks it through
 * its three stops. At each stop it checks the position and, for every item, what to press next to
 * reach it.
 */
#include <gtest/gtest.h>

#include "players/Player.h"
#include "stepgame/Fillings.h"
#include "stepgame/lists/ScrollList.h"

using namespace engine;
using namespace stepgame;

namespace {

TEST(ScrollList, OpensOnItsLastStopAndLeadsToEveryItem) {
    players::Player player;
    Timeline scene;
    addScrollList(scene, {110, -406, -582}, jelly);
    player.runtime().run([&] { player.stage().add(Symbol(scene).create()).name = "scene"; });
    const auto& list = player.stage().child<ScrollList>("scene.List");
    // An item in view is its own way, and for one out of view it is the button that scrolls
    // towards it.
    const auto expectStop = [&](double y, const std::vector<std::string>& waysToEachItem) {
        EXPECT_EQ(list.child("conter").y(), y);
        std::vector<std::string> ways;
        for (int item = 1; item <= colourCount; ++item) ways.push_back(list.wayTo(item).name);
        EXPECT_EQ(ways, waysToEachItem);
    };

    // The last stop shows items 5 to 7, the middle one 4 to 6 and the first one 1 to 3.
    expectStop(-582, {"btnUp", "btnUp", "btnUp", "btnUp", "a5", "a6", "a7"});
    // A button with nowhere left to scroll is hidden.
    EXPECT_FALSE(player.shown("scene.List.btnDown"));
    player.tap("scene.List.btnUp");
    expectStop(-406, {"btnUp", "btnUp", "btnUp", "a4", "a5", "a6", "btnDown"});
    player.tap("scene.List.btnUp");
    expectStop(110, {"a1", "a2", "a3", "btnDown", "btnDown", "btnDown", "btnDown"});
    EXPECT_FALSE(player.shown("scene.List.btnUp"));
    player.tap("scene.List.btnDown");
    EXPECT_EQ(list.child("conter").y(), -406);
}

}  // namespace
