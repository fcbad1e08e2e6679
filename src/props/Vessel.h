#pragma once

#include <array>
#include <string_view>

#include "engine/Symbol.h"
#include "props/Contents.h"

namespace props {

/// The measures of a set of pictures: props/vessels/<name>_back, _front and, if clear, _filling.
struct VesselShape {
    std::string_view name;
    /// The right end of the rim.
    engine::Point rim;
    double foot;
    /// The y of the surface when it is nearly empty and when it is full.
    double low, high;
    /// Half the width of the surface, at even steps from `low` to `high`.
    std::array<double, 5> radii;
    /// The contents show from the side.
    bool clear = false;
};

/// A bowl or cup of some colour and size. Points are measured from its origin, after scaling.
struct Vessel {
    const VesselShape* shape;
    engine::Color dye = palette::white;
    double scale = 1;

    engine::Point rim() const { return shape->rim * scale; }
    double foot() const { return shape->foot * scale; }
    /// The middle of the surface, or one of its spots (see `Thing`).
    engine::Point surface(double level, engine::Point spot = {}) const;
    double radius(double level) const;
    /// Things, streams and tools are smaller in a small vessel, but not so small as to be lost.
    double thingScale() const;

    engine::Art picture(const char* layer) const;
    /// Standing still, without a shadow.
    engine::Symbol holding(const Contents& contents) const;
    /// As wide as suits it and already under its foot: place it where the vessel stands.
    engine::Symbol shadow() const;
};

/// 424 wide.
Vessel mixingBowl(engine::Color dye, double scale = 1);
/// 280 wide.
Vessel smallBowl(engine::Color dye, double scale = 1);
/// 186 wide.
Vessel glassBowl(double scale = 1);
/// Glass with a coloured rim and foot, 186 wide.
Vessel tintedBowl(engine::Color dye, double scale = 1);
/// 124 wide, and a handle.
Vessel glassCup(double scale = 1);
/// An open piping bag that stands in a tall glass, 242 wide.
Vessel bagInCup(double scale = 1);

/// A soft shadow on the counter, `foot` below the origin.
engine::Symbol shadow(double width, double foot = 0);

}  // namespace props
