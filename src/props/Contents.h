#pragma once

#include <vector>

#include "engine/Art.h"
#include "props/Palette.h"

namespace props {

/// Something that lies in a vessel and rises with its level.
struct Thing {
    engine::Art art;
    /// On the surface: (0, 0) is its middle, (-1, 0) its left edge, (0, 1) its near edge.
    engine::Point spot = {};
    double scale = 1;
    double angle = 0;

    bool operator==(const Thing&) const = default;
};

/// What a vessel holds. It looks alike in any vessel, so it can be handed from stage to stage.
struct Contents {
    /// From 0, empty, to 1, full.
    double level = 0;
    engine::Color colour = palette::batter;
    /// Back to front.
    std::vector<Thing> things = {};

    Contents with(const Thing& thing) const { return with(std::vector{thing}); }
    Contents with(const std::vector<Thing>& more) const;
    /// The same things on a new surface.
    Contents filled(double newLevel, engine::Color newColour) const { return {newLevel, newColour, things}; }
    bool holds(const Thing& thing) const;
    bool operator==(const Contents&) const = default;
};

Thing heap(engine::Color colour, engine::Point spot = {}, double scale = 1);
Thing puddle(engine::Color colour, engine::Point spot = {}, double scale = 1);
Thing dollop(engine::Color colour, engine::Point spot = {}, double scale = 1);
Thing yolk(engine::Point spot = {});
/// These two cover the surface: the marks of stirring, and whipped cream.
Thing swirl(engine::Color colour);
Thing peaks(engine::Color colour);
/// A pile of up to eight.
std::vector<Thing> butterCubes(int count = 6);

}  // namespace props
