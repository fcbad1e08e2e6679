#pragma once

#include "engine/Clip.h"

namespace stepgame {

/// The container's frames, in the order of play.
enum StepFrame {
    startFrame = 1,
    fridgeFrame,
    slicingFrame,
    eggFrame,
    slotFillFrame,
    colourBowlFrame,
    countedDropsFrame,
    sevenBowlsFrame,
    colourRubFrame,
    cuttingFrame,
    mixerFrame,
    decorationFrame,
    finalFrame,
};

/// The whole step game. Each scene is the child `stepMC` of its frame.
class StepContainer final : public engine::Clip {
public:
    /// The shell's screen for the break before the decoration.
    explicit StepContainer(const engine::Symbol& midLoadingScreen);

    void showWin();

private:
    static engine::Timeline timeline(const engine::Symbol& midLoadingScreen);
    void setUpOverlay();
    void onOverlayPress(engine::Event& event);
};

}  // namespace stepgame
