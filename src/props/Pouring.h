#pragma once

#include "props/Ingredients.h"
#include "props/Move.h"
#include "props/Vessel.h"

namespace props {

/// Anything that can be tipped out.
struct Pourable {
    Pourable(const Ingredient& ingredient);
    /// A bowl that pours until `left` remains in it.
    Pourable(const Vessel& vessel, const Contents& contents, const Contents& left = {},
             Flow flow = Flow::Thick);
    /// A picture of your own, which turns from `full` to `empty`.
    Pourable(engine::Symbol full, engine::Symbol empty, const Spout& spout, engine::Color colour);

    /// A clip that goes from full to empty in this many frames.
    std::function<engine::Timeline(int frames)> draining;
    Spout spout;
    engine::Color colour;
    /// The length of the tongue that runs from the surface of an open bowl to its rim.
    double spill = 0;
};

/// Where a pour ends.
struct Target {
    /// Where the stream meets the surface at first.
    engine::Point at;
    /// How far above that the spout is held.
    double height = 130;
    /// How far the surface rises meanwhile.
    double rise = 0;
    /// Of the stream and its splashes.
    double scale = 1;
    /// Below 1, splashes start out that much smaller, to fit a narrow bottom.
    double room = 1;
};

/// When and from where a pour arrives, for whatever fills up meanwhile.
struct Landing {
    int first, last;
    engine::Point spout;
};

/// Tips a pack over a target and lets its contents run, fall or drip, on top of all that `t` has so far.
/// `Bowl::pour` does this for bowls; call it yourself for pans, moulds and cakes.
Landing pour(engine::Timeline& t, const Pourable& pourable, const Move& move, const Target& target);
/// What `pour` would answer, for children that must be added before it.
Landing landingOf(const Pourable& pourable, const Move& move, const Target& target);
/// The two halves of `pour`, for a vessel whose front belongs between them.
void addTipping(engine::Timeline& t, const Pourable& pourable, const Move& move, const Target& target);
void addHandOvers(engine::Timeline& t, const Pourable& pourable, const Move& move, const Target& target);

}  // namespace props
