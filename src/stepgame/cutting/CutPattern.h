#pragma once

#include "quarnel/help/CircleMoveHelp.h"
#include "quarnel/help/LineCutHelp.h"
#include "stepgame/cutting/ChocolateShape.h"

namespace stepgame {

/// One frame for each line that frees the shape from the round sheet, one for polishing it, one for piping
/// its pearls, and an end frame on which it rests.
class CutPattern final : public engine::Clip {
public:
    CutPattern(int chocolate, int pattern);

private:
    static engine::Timeline timeline(int chocolate, int pattern);
    void armLine();
    void armRub();
    void playSceneOn();

    engine::Weak<engine::Clip> cutMC;
    quarnel::help::LineCutHelp lineCutHelp;
    quarnel::help::CircleMoveHelp circleHelp;
};

/// `CutPatternHolder`: shows the chosen pattern in the chosen chocolate. Place it after both choices.
engine::Symbol cutPatternHolder();

}  // namespace stepgame
