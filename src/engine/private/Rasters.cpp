/*
 * Caches pictures rendered at stepped scales, keyed by path, dye and a level for each axis. A
 * lookup derives the levels from the matrix, renders the picture if the key is new, and stamps the
 * entry with the current frame. Trimming goes by those stamps and then starts the next frame, so a
 * returned reference outlives the trim that ends its own frame, but perhaps not a later one.
 */
#include "engine/private/Rasters.h"

#include <algorithm>
#include <cmath>

#include "engine/private/Svg.h"

namespace engine {
namespace {

/// A raster may be stretched this much before the next size is taken: enough for a hover or a squash.
constexpr double stretchAllowed = 1.16;
constexpr int smallestLevel = -6;
constexpr double longestSide = 4096;
constexpr double budgetInScreens = 4.5;

/// Sizes are half an octave apart, with level 0 at the screen's own scale.
int levelFor(double scale, double screenScale, double length) {
    // At the screen's own scale this is ceil(-0.43), so level 0. At 1.2 times that it is
    // ceil(0.1), so level 1, whose raster is 1.41 times as large. A scale of zero gives minus
    // infinity and ends at the smallest level.
    const double wanted = std::ceil(2 * std::log2(scale / screenScale / stretchAllowed));
    const double largest = std::max(0.0, std::floor(2 * std::log2(longestSide / length / screenScale)));
    return wanted > smallestLevel ? static_cast<int>(std::min(wanted, largest)) : smallestLevel;
}

bool opaque(const QImage& image) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + image.width() * image.height(),
                       [](QRgb p) { return qAlpha(p) == 255; });
}

}  // namespace

const Raster& Rasters::get(const Art& art, const Matrix& matrix) {
    const Rect box = art.box();
    // Dividing by the screen's scales first measures each axis in stage units, so a turned picture
    // keeps its levels even where the two scales differ.
    const Key key{art.path, art.dye,
                  levelFor(std::hypot(matrix.a / screenScaleX_, matrix.b / screenScaleY_) * screenScaleX_,
                           screenScaleX_, box.width),
                  levelFor(std::hypot(matrix.c / screenScaleX_, matrix.d / screenScaleY_) * screenScaleY_,
                           screenScaleY_, box.height)};
    auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        const double scaleX = screenScaleX_ * std::exp2(key.levelX / 2.0);
        const double scaleY = screenScaleY_ * std::exp2(key.levelY / 2.0);
        QImage image = rasterise(art, scaleX, scaleY);
        // An opaque image is copied, which is much quicker than blending.
        if (opaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
        bytes_ += image.sizeInBytes();
        entry = entries_.emplace(key, Entry{{std::move(image), scaleX, scaleY}}).first;
    }
    entry->second.lastUse = frame_;
    return entry->second.raster;
}

void Rasters::trim() {
    const double budget =
        budgetInScreens * stageWidth * screenScaleX_ * stageHeight * screenScaleY_ * sizeof(QRgb);
    while (static_cast<double>(bytes_) > budget) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& e) { return e.second.lastUse; });
        // If even the oldest was used in this frame, all were, and the budget is exceeded.
        if (oldest->second.lastUse == frame_) break;
        bytes_ -= oldest->second.raster.image.sizeInBytes();
        entries_.erase(oldest);
    }
    ++frame_;
}

}  // namespace engine
