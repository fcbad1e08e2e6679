/*
 * Plays both recipes from the menu to their last level and checks what a complete game leaves
 * behind. One test compares the painted cakes of the three shapes, one compares records of
 * repeated games with those of fresh players, and one disturbs the drags. The roads back to the
 * menu and the mishaps are plain functions that take the player, so the tests can loop over them
 * or hand them to the player. Both roads end at "level_select", where the next recipe can be
 * chosen.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "players/RecipePlayer.h"
#include "recipes/Root.h"

namespace {

using players::RecipePlayer;
using recipes::Recipe;

constexpr Recipe bothRecipes[]{Recipe::A, Recipe::B};

// Copies the pixels out of the screen, width times height of them, so that a picture can be kept
// after its player is gone.
std::vector<std::uint32_t> picture(RecipePlayer& player) {
    const engine::Screen& screen = player.paint();
    return {screen.pixels(), screen.pixels() + screen.width() * screen.height()};
}

void expectEndScreen(RecipePlayer& player, Recipe recipe) {
    EXPECT_EQ(player.level(), recipes::lastLevel(recipe));
    EXPECT_EQ(player.clip("root.star_mcc").currentFrame(), 2);
    EXPECT_FALSE(player.shown("root.hide_mc"));
    EXPECT_FALSE(player.shown("root.hand_mc"));
    EXPECT_EQ(player.stage().carried(), nullptr);
}

TEST(WholeRecipe, EachShapeIsBakedThroughAMissAtEveryDrag) {
    for (const Recipe recipe : bothRecipes) {
        // A set keeps equal pictures once, so if two shapes painted the same cake its size would
        // be 2 instead of 3.
        std::set<std::vector<std::uint32_t>> cakes;
        for (int shape = 1; shape <= 3; ++shape) {
            SCOPED_TRACE(testing::Message()
                         << "from level " << recipes::firstLevel(recipe) << ", shape " << shape);
            RecipePlayer player;
            player.missesFirst = true;
            player.shape = shape;
            player.startAtMenu();
            player.choose(recipe);
            player.playUntil(recipes::lastLevel(recipe));
            // Taken on arrival at the last level, before playStage moves it on to the end screen's
            // final state.
            cakes.insert(picture(player));
            player.playStage();
            expectEndScreen(player, recipe);
            EXPECT_EQ(recipes::state().shape_var, shape);
        }
        EXPECT_EQ(cakes.size(), 3) << "the shape does not reach the final cake";
    }
}

// The end screen's button leads only to the play page, so Play has to be tapped as well to reach
// the menu.
void playAgain(RecipePlayer& player) {
    player.tap("root.play_again_btn");
    player.tap("root.title_mc.btnPlay");
    player.waitForLabel("level_select");
}

void anotherGame(RecipePlayer& player) {
    player.tap("root.another_btn.another_game_btn");
    player.waitForLabel("level_select");
}

/// What a game is made of, as far as leftovers could change it: each stage's objects, and all that is heard.
std::vector<std::string> playAndRecord(RecipePlayer& player, Recipe recipe) {
    std::vector<std::string> record;
    player.choose(recipe);
    // Dropped after the choice, so that sounds from the menu or from an earlier game do not enter
    // this record.
    player.happenings().clear();
    for (int level = recipes::firstLevel(recipe); level <= recipes::lastLevel(recipe); ++level) {
        // Listed before the stage is played, since leftovers show on entry. Hidden children count
        // too: an invisible hand_mc is recorded as the stage's label followed by "hand_mc hidden".
        for (const auto& child : player.node("root").children()) {
            record.push_back(recipes::labelOf(level) + " " + child->name + (child->visible ? "" : " hidden"));
        }
        player.playStage();
    }
    for (const auto& happening : player.happenings()) {
        if (happening.kind == "sound") record.push_back(happening.what);
    }
    return record;
}

TEST(WholeRecipe, BothRoadsFromTheEndScreenLeadToAGameLikeTheFirst) {
    std::map<Recipe, std::vector<std::string>> firstGames;
    for (const Recipe recipe : bothRecipes) {
        RecipePlayer player;
        player.startAtMenu();
        firstGames[recipe] = playAndRecord(player, recipe);
    }
    for (const auto road : {playAgain, anotherGame}) {
        RecipePlayer player;
        player.startAtMenu();
        // One player goes through this whole sequence, which covers a repeat of each recipe and a
        // change in both directions. Each game must equal the one that a fresh player recorded.
        for (const Recipe recipe : {Recipe::A, Recipe::A, Recipe::B, Recipe::B, Recipe::A}) {
            EXPECT_EQ(playAndRecord(player, recipe), firstGames[recipe]);
            road(player);
        }
    }
}

void releaseOutsideTheWindow(RecipePlayer& player) {
    player.stage().release({player.stage().pointer().x, 1500});
}

void pressAgain(RecipePlayer& player) {
    // Presses where the pointer already is, with no release before it, and then lets go once.
    player.press(player.stage().pointer());
    player.release();
}

void pressEscape(RecipePlayer& player) {
    player.runtime().key(engine::Key::Back);
    player.tick(2);
    // The finger is lifted before the dialog is answered, so the tap on No starts with a press of
    // its own.
    player.release();
    player.tap("leaveui.leave_ui.leaveui_no");
}

void leaveTheWindow(RecipePlayer& player) {
    player.runtime().notify(engine::events::deactivate);
    player.tick(20);
    player.runtime().notify(engine::events::activate);
    // Coming back is not enough to go on: the resume overlay stays until it is tapped.
    player.tap("leaveui.resume_ui");
}

TEST(WholeRecipe, ADragThatIsBrokenOffNeverStrandsTheStage) {
    const std::pair<const char*, void (*)(RecipePlayer&)> mishaps[]{
        {"release outside", releaseOutsideTheWindow},
        {"second press", pressAgain},
        {"escape", pressEscape},
        {"leaving", leaveTheWindow},
    };
    for (const auto& [name, mishap] : mishaps) {
        for (const Recipe recipe : bothRecipes) {
            SCOPED_TRACE(testing::Message() << name << " from level " << recipes::firstLevel(recipe));
            RecipePlayer player;
            // Misses stay switched on, so the mishap has to be survived together with a drop in
            // the wrong place.
            player.missesFirst = true;
            player.slip = mishap;
            player.startAtMenu();
            player.playRecipe(recipe);
            expectEndScreen(player, recipe);
        }
    }
}

}  // namespace
