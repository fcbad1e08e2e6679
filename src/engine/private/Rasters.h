#pragma once

#include <QImage>
#include <map>

#include "engine/Art.h"

namespace engine {

/// A picture rendered at some scale.
struct Raster {
    QImage image;
    double scaleX;
    double scaleY;
};

/// Keeps pictures rendered at a few fixed sizes, one of which is exactly the screen's.
class Rasters {
public:
    Rasters(double screenScaleX, double screenScaleY)
        : screenScaleX_(screenScaleX), screenScaleY_(screenScaleY) {}

    /// The raster that looks sharp under this mapping to pixels.
    const Raster& get(const Art& art, const Matrix& matrix);

    /// Ends a frame: lets the rasters that have been idle longest go until the rest fit the budget.
    void trim();

private:
    struct Key {
        std::string path;
        std::optional<Dye> dye;
        int levelX;
        int levelY;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Raster raster;
        long lastUse;
    };

    double screenScaleX_;
    double screenScaleY_;
    std::map<Key, Entry> entries_;
    qsizetype bytes_ = 0;
    long frame_ = 0;
};

}  // namespace engine
