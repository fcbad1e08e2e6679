#pragma once

#include "props/Move.h"
#include "recipes/pour/PourStage.h"

namespace recipes {

/// An effect on a frame, or a looping effect from there `until` another.
struct Cue {
    std::string sound;
    int frame;
    int until = 0;
};

/// The frames that follow one drop. They begin after the segment before.
struct Segment {
    std::vector<Cue> cues;
    int last;
    void (PourStage::*callback)() = &PourStage::tweenFun;
    /// Where the clip stops, if that is later than the callback.
    int playsOnTo = 0;

    int stop() const { return std::max(last, playsOnTo); }
};

/// The timing of a bowl clip. What is seen meanwhile is up to the stage.
struct BowlClip {
    std::string name;
    std::vector<Segment> segments;

    /// With its stops, sounds and callbacks, and no children yet.
    engine::Timeline timeline() const;
    /// The frames in which a segment's ingredient arrives, works in time with the sounds, and leaves.
    props::Move move(std::size_t segment) const;
};

/// Throws when there is none of that name.
const BowlClip& bowlClip(std::string_view name);

}  // namespace recipes
