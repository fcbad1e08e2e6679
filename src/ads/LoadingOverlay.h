#pragma once

#include "engine/Clip.h"

namespace ads {

/// Before the menu, and before a cake is decorated.
enum class Overlay { LoadingMc, LoadingMc3 };

/// Covers the stage while the game waits for an interstitial.
class LoadingOverlay final : public engine::Clip {
public:
    explicit LoadingOverlay(Overlay look);

    /// From 0 to 1.
    void showProgress(double share);
    /// Leaves only the background.
    void hideBarAndTexts();
};

}  // namespace ads
