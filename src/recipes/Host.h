#pragma once

#include <string_view>

#include "engine/Clip.h"

namespace recipes {

enum class Recipe { A, B };

/// What the recipes need of the shell.
class Host {
public:
    virtual ~Host() = default;

    /// The main timeline, on whose frames the stages stand.
    virtual engine::Clip& root() = 0;

    virtual void playsound(std::string_view name) = 0;
    /// Starts the one looping effect, unless another runs.
    virtual void splsound(std::string_view name) = 0;
    /// Stops the looping effect and frees its gate.
    virtual void endSplsound() = 0;

    /// The interstitial before a decoration stage; `then` runs when it is over.
    virtual void screenfunct(engine::Callback then) = 0;
    /// The oven stages' rating dialog, where there is a rating service.
    virtual void askForRating() = 0;
    /// Slides the end screen in over the finished cake.
    virtual void showEndScreen(Recipe recipe) = 0;
};

}  // namespace recipes
