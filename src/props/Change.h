#pragma once

#include "engine/Timeline.h"
#include "props/Vessel.h"

namespace props {

/// A vessel's contents turning from one state into the next. On `last` they are exactly `after`.
struct Change {
    int first, last;
    Contents before, after;
    /// New things fall from here, one after the other; without it they grow where they lie.
    std::optional<engine::Point> source = {};
    /// All goes round, and what vanishes leaves streaks.
    bool stirred = false;

    /// From 0 to 1.
    double share(int frame) const;
    double level(int frame) const;
};

/// Adds what lies between the back and the front of a vessel that stands at `origin`.
void addContents(engine::Timeline& t, const Vessel& vessel, engine::Point origin, const Change& change);

}  // namespace props
