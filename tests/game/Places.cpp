/*
 * Names where the game is from the state of its clips, and lists the names that each mode should
 * pass through. Tests compare the two, so both must build their names alike.
 */
#include "Places.h"

#include <array>

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "recipes/Levels.h"
#include "stepgame/StepContainer.h"

namespace game {

using namespace engine;

std::string place() {
    const Clip& root = stage().clip("root");
    if (root.currentLabel().empty()) return "start-up";
    const Clip* steps = root.find<Clip>("main");
    // With a "main" clip the end is its final frame; without one it is `star_mcc` standing at
    // frame 2.
    if (steps ? steps->currentFrame() == stepgame::finalFrame : root.clip("star_mcc").currentFrame() == 2)
        return std::string(endScreen);
    return steps ? numbered("step", steps->currentFrame()) : root.currentLabel();
}

void expectPlace(std::string_view due) {
    if (place() != due) throw std::runtime_error(place() + " has come instead of " + std::string(due));
}

std::vector<std::string> placesOf(int mode) {
    std::vector<std::string> places;
    if (mode == 1) {
        // `finalFrame` is left out because `place` calls it the end screen.
        for (int frame = stepgame::fridgeFrame; frame < stepgame::finalFrame; ++frame)
            places.push_back(numbered("step", frame));
        return places;
    }
    const auto recipe = mode == 2 ? recipes::Recipe::A : recipes::Recipe::B;
    for (int level = recipes::firstLevel(recipe); level <= recipes::lastLevel(recipe); ++level)
        places.push_back(recipes::labelOf(level));
    return places;
}

std::string nameOfMode(int mode) {
    // `at` throws for a mode outside 1 to 3; mode 0 wraps round to a huge index.
    return std::array{"PancakeTower", "LayerCake", "MarbleCake"}.at(mode - 1);
}

}  // namespace game
