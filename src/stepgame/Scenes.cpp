/*
 * Fills the container's timeline with the playable scenes and the two closing screens. The table
 * pairs each scene with the one frame it stands on, and that number comes from StepFrame, so the
 * order of play is set there and not by the order of the rows. StepContainer calls this before it
 * adds its overlay and curtains.
 */
#include "stepgame/Scenes.h"

#include "stepgame/StepContainer.h"
#include "stepgame/colourBowl/ColourBowlScene.h"
#include "stepgame/colourRub/ColourRubScene.h"
#include "stepgame/countedDrops/CountedDropsScene.h"
#include "stepgame/cutting/CuttingScene.h"
#include "stepgame/decoration/DecorateScreen.h"
#include "stepgame/egg/EggScene.h"
#include "stepgame/finalShow/FinalScreen.h"
#include "stepgame/fridge/FridgeScene.h"
#include "stepgame/mixer/MixerScene.h"
#include "stepgame/sevenBowls/SevenBowlsScene.h"
#include "stepgame/slicing/SlicingScene.h"
#include "stepgame/slotFill/SlotFillScene.h"

namespace stepgame {

using namespace engine;

void addScenes(Timeline& container) {
    // Each scene places its own backdrop.
    const std::vector<std::pair<StepFrame, Symbol>> scenes{
        {fridgeFrame, make<FridgeScene>()},
        {slicingFrame, make<SlicingScene>()},
        {eggFrame, make<EggScene>()},
        {slotFillFrame, make<SlotFillScene>()},
        {colourBowlFrame, make<ColourBowlScene>()},
        {countedDropsFrame, make<CountedDropsScene>()},
        {sevenBowlsFrame, make<SevenBowlsScene>()},
        {colourRubFrame, make<ColourRubScene>()},
        {cuttingFrame, make<CuttingScene>()},
        {mixerFrame, make<MixerScene>()},
    };
    // The scenes can share one name because each has a frame to itself; StepContainer finds the
    // current scene by that name.
    for (const auto& [frame, scene] : scenes) container.add("stepMC", scene).frame(frame);
    DecorateScreen::place(container);
    FinalScreen::place(container);
}

}  // namespace stepgame
