#pragma once

#include "props/Change.h"
#include "props/Pouring.h"
#include "props/Tools.h"

namespace props {

/// The story of a vessel on a timeline (docs/props.md). Tell what happens, in order of time, each step with
/// the contents after it; then `addTo` the timeline. Steps that overlap throw.
class Bowl {
public:
    /// `at` is where it stands in the timeline.
    explicit Bowl(const Vessel& vessel, Contents contents = {}, engine::Point at = {});

    /// Aims at the first thing that is new in `after`, or else at the middle.
    Bowl& pour(const Pourable& pourable, const Move& move, const Contents& after);
    /// The same through a sieve, which rises from `sieveOnRim` to `lifted` and is gone when the move ends.
    Bowl& sift(const Pourable& pourable, const Move& move, const Contents& after, engine::Point lifted,
               engine::Color sieveDye);
    Bowl& stir(const Tool& tool, const Move& move, const Contents& after);
    /// An egg knocks on the rim and opens; `after` should have a new `yolk`. The shells go to `move.to`,
    /// where they lie like `eggShells()`, or fade away if there is none.
    Bowl& crack(const Move& move, const Contents& after);

    // These show no hand at work.
    Bowl& change(int first, int last, const Contents& after);
    /// Stirring, for a tool that follows the pointer.
    Bowl& blend(int first, int last, const Contents& after);
    /// The new things fall in from a point.
    Bowl& drop(int first, int last, engine::Point from, const Contents& after);

    /// After the latest step.
    const Contents& contents() const;
    /// On every frame of `t`, above what it has so far, without a shadow.
    void addTo(engine::Timeline& t) const;

private:
    using Layer = std::function<void(engine::Timeline&)>;

    Bowl& then(Change change);
    /// The point of the present surface over which `after` has something new.
    engine::Point aim(const Contents& after) const;
    Target targetFor(const Contents& after) const;

    Vessel vessel_;
    engine::Point at_;
    Contents initial_;
    std::vector<Change> changes_;
    /// Behind and before the vessel's front.
    std::vector<Layer> inside_, outside_;
};

/// Where a sieve lies with its hook and its handle on the rim, from the vessel's origin.
engine::Point sieveOnRim(const Vessel& vessel);

/// The two halves of a cracked egg, side by side.
engine::Symbol eggShells();

}  // namespace props
