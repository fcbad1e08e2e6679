/*
 * Plays either recipe stage by stage. The root clip's label gives the level, a table gives the
 * moves for it, and playStage returns only once the next level's label or the replay button has
 * come, so that calls can follow one another. The moves can use carry and setDown, which first let
 * go in the wrong place when missesFirst is set.
 */
#include "players/RecipePlayer.h"

#include <algorithm>

#include "players/moves/Moves.h"
#include "recipes/Root.h"
#include "recipes/Stages.h"

namespace players {

using engine::Point;
using recipes::Recipe;

namespace {

struct StageMoves {
    std::vector<int> levels;
    void (*play)(RecipePlayer&);
};

// Covers levels 1 to 25 and 41 to 62, each in one row. A level without a row makes playStage
// throw.
const std::vector<StageMoves> stageMoves{
    {{3, 5, 6, 7, 8, 10, 12, 13, 14, 19, 20, 21, 22}, moves::pour},
    {{44, 45, 46, 47, 48, 49, 50, 51, 57, 58, 60}, moves::pour},
    {{9}, moves::pourAndOpenCarton},
    {{11}, moves::watch},
    {{15, 17, 52, 54}, moves::shareOverBowls},
    {{16, 53}, moves::dripColours},
    {{1}, moves::emptyCupboard},
    {{2}, moves::unwrapButter},
    {{41}, moves::emptyLarder},
    {{4, 43}, moves::cutButter},
    {{18}, moves::bakeLayers},
    {{56}, moves::bakeMarbleCakes},
    {{42}, moves::crackEggsFromBox},
    {{23}, moves::cutTopper},
    {{24}, moves::stackLayers},
    {{55}, moves::fillPans},
    {{59}, moves::shareCream},
    {{61}, moves::coatCake},
    {{25, 62}, moves::decorate},
};

}  // namespace

void RecipePlayer::startAt(int level) {
    start();
    waitForLabel("play_page");
    runtime().run([&] {
        recipes::resetRecipes();
        recipes::state().shape_var = shape;
        // Stored one higher than the topping: 1 becomes 2 and 6 becomes 7.
        recipes::state().cream_varr = topping + 1;
        clip("root").gotoAndStop(recipes::labelOf(level));
        recipes::blockInput(false);
    });
}

void RecipePlayer::choose(Recipe recipe) {
    tap(recipe == Recipe::A ? "root.lev2" : "root.lev3");
    waitForLabel(recipes::labelOf(recipes::firstLevel(recipe)));
}

int RecipePlayer::level() {
    const std::string label = clip("root").currentLabel();
    // "level12" gives 12. The menu's label starts with "level" too, but stoi would throw on what
    // follows.
    return label.starts_with("level") && label != "level_select" ? std::stoi(label.substr(5)) : 0;
}

void RecipePlayer::playStage() {
    const int played = level();
    const auto moves = std::ranges::find_if(
        stageMoves, [&](const StageMoves& row) { return std::ranges::count(row.levels, played) > 0; });
    if (moves == stageMoves.end()) throw std::runtime_error("No moves for " + clip("root").currentLabel());
    moves->play(*this);
    // The last level of a recipe has no next label to wait for, so the end screen's button is the
    // sign.
    if (played == recipes::lastLevel(recipes::recipeOf(played))) {
        waitUntilPressable("root.play_again_btn");
    } else {
        waitForLabel(recipes::labelOf(played + 1));
    }
}

void RecipePlayer::playUntil(int wanted) {
    while (level() < wanted) playStage();
}

void RecipePlayer::playRecipe(Recipe recipe) {
    choose(recipe);
    playUntil(recipes::lastLevel(recipe));
    playStage();
}

void RecipePlayer::carry(const std::string& object, const std::string& target) {
    const std::string path = "root." + object;
    if (missesFirst) {
        press(path);
        glideTo(farFrom(target));
        slip(*this);
    }
    // This press waits for the object to be pressable, so after a miss the second try begins only
    // when it can be taken again.
    press(path);
    glideTo(middleOf(target));
    release();
}

void RecipePlayer::setDown(const std::string& target) {
    waitUntil("something on the pointer", [&] { return stage().carried() != nullptr; });
    const auto holdAt = [&](Point point) {
        glideTo(point);
        // The object can hang on a raised pointer, and the default slip raises it as well. Without
        // a press the release below would have nothing to let go.
        if (!stage().pointerDown()) press(point);
    };
    if (missesFirst) {
        holdAt(farFrom(target));
        slip(*this);
    }
    holdAt(middleOf(target));
    release();
}

Point RecipePlayer::middleOf(const std::string& target) {
    return node("root." + target).stageBox().centre();
}

/// Near a lower corner, where no button is.
Point RecipePlayer::farFrom(const std::string& target) {
    // A target in the left half gives the right corner, and one in the right half the left corner.
    return {middleOf(target).x < engine::stageWidth / 2 ? engine::stageWidth - 2 : 2,
            engine::stageHeight - 2};
}

}  // namespace players
