#pragma once

#include "props/Vessel.h"

// What the slicing scene hands to the egg scene, and that to the cups.

namespace stepgame {

inline constexpr engine::Point batterBowlPlace{640, 500};

inline props::Vessel batterBowl() {
    return props::mixingBowl(props::palette::pink);
}

/// The first `count` of the banana's six slices.
inline props::Contents bananaSlices(int count = 6) {
    constexpr engine::Point spots[] = {{-0.3, -0.9}, {0.4, -0.8}, {-0.8, -0.2},
                                       {0.85, -0.1}, {-0.25, 0},  {0.3, 0.1}};
    props::Contents contents;
    for (int i = 0; i < count; ++i) {
        contents.things.push_back(
            {engine::art("props/fruit/banana_slice"), spots[i], 1.1, i % 3 * 12.0 - 12});
    }
    return contents;
}

inline props::Contents pancakeBatter() {
    return {0.9, props::palette::batter, {props::swirl(props::palette::batter)}};
}

}  // namespace stepgame
