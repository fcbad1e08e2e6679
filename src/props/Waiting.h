#pragma once

#include "engine/Clip.h"

// What keeps a child company while the game waits.
namespace props {

/// A rainbow bar, centred on the origin, with a strawberry rolling along its end.
class LoadBar final : public engine::Clip {
public:
    LoadBar();

    /// From 0 to 1.
    void fill(double share);
};

engine::Symbol hoppingCupcakes();
/// Seven fruit that hop in a wave.
engine::Symbol hoppingFruit();

}  // namespace props
