#pragma once

#include <map>
#include <string>

#include "engine/Runtime.h"

namespace quarnel {

/// What the child has chosen. The three indexes last from one game to the next.
struct DataVo {
    static DataVo& instance() { return engine::instanceOf<DataVo>(); }

    /// The frame of each decoration category's chosen look, under "LV0" to "LV8".
    std::map<std::string, int> data;
    /// The cream: 1 vanilla, 2 strawberry, 3 chocolate.
    int selectColorIndex = 3;
    /// The chocolate that is cut: 1 white, 2 dark.
    unsigned selectSQIndex = 2;
    /// Its shape: 1 flower, 2 sun, 3 star.
    unsigned selectBowIndex = 2;

    /// Each piece's last frame is its look with nothing chosen.
    void resetDecoration() {
        int category = 0;
        for (int lastFrame : {13, 13, 13, 12, 6}) data["LV" + std::to_string(category++)] = lastFrame;
    }
};

}  // namespace quarnel
