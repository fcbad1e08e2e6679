#include "stepgame/Scenes.h"

#include "stepgame/StepContainer.h"

namespace stepgame {

using namespace engine;

void addScenes(Timeline& container) {
    // Each scene places its own backdrop.
    const std::vector<std::pair<StepFrame, Symbol>> scenes{
        // The batter.

        // The pancakes and what goes between them.

        // The tower.
    };
    for (const auto& [frame, scene] : scenes) container.add("stepMC", scene).frame(frame);
}

}  // namespace stepgame
