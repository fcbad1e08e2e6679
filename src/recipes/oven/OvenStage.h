#pragma once

#include "recipes/KitchenStage.h"

namespace recipes {

/// What the two oven stages share. The clip `oven_mc` is their state: it plays a segment, stops and calls
/// the stage, and each tap or last drop plays it on.
class OvenStage : public KitchenStage {
public:
    static void playOven() { root().clip("oven_mc").playFromNextFrame(); }

protected:
    void preset() override { host().askForRating(); }

    /// The named hand appears at `spot` and shows the door, open or shut.
    void awaitDoor(const std::string& handName, engine::Point spot);

    /// Completes a member whose `taken` goes to the oven's or counter's `place`: its carried `look` is `held`
    /// in the hand and `kept` again after a miss. `next` runs this many milliseconds after the drop.
    DragMember moving(DragMember member, const engine::Pose& kept, const engine::Pose& held, int pause,
                      std::function<void()> next);
};

}  // namespace recipes
