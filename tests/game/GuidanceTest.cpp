/*
 * Plays each mode from the start to the end screen by hint gestures, apart from the tap that picks
 * the mode. Since `playUntil` stops as soon as the place changes, `expectPlace` catches a skipped
 * or unexpected scene.
 */
#include <gtest/gtest.h>

#include "Child.h"
#include "Places.h"
#include "engine/Text.h"

namespace game {
namespace {

class Guidance : public testing::TestWithParam<int> {};

TEST_P(Guidance, TheHintsAloneLeadToTheCakeOverTargetsThatAreEasyToHit) {
    players::Player player;
    Child child(player);
    player.start();
    child.playUntil([] { return place() == "level_select"; });
    player.tap(engine::numbered("root.lev", GetParam()));
    for (const std::string& due : placesOf(GetParam())) {
        expectPlace(due);
        child.playUntil([&] { return place() != due; });
    }
    expectPlace(endScreen);
}

INSTANTIATE_TEST_SUITE_P(, Guidance, testing::Range(1, 4),
                         [](const auto& test) { return nameOfMode(test.param); });

}  // namespace
}  // namespace game
