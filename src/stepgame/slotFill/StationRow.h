#pragma once

#include "engine/Clip.h"
#include "stepgame/Portions.h"

namespace stepgame::slotFill {

constexpr engine::Point stationPlace(int item) {
    return inTwoRows(item, {366, 408}, {252, 190});
}

/// Seven little hot plates. Each is a station `aN`, its drop spot `cN` and its control `bN`.
class StationRow final : public engine::Clip {
public:
    StationRow();

    engine::Node& spot(int item) const;
    engine::Node& startButton(int item) const;
    bool filled(int item) const { return spot(item).alpha() > 0; }
    /// Filled, and waiting for its start button.
    bool ready(int item) const;

    void fill(int item);
    /// Does nothing unless the station is ready.
    void start(int item);
    /// True once, when its pancake is done.
    bool finish(int item);

private:
    engine::Node& control(int item) const;
};

/// A cold hot plate, as a picture.
engine::Symbol hotPlate(int item);

}  // namespace stepgame::slotFill
