#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <set>

#include "engine/private/DrawList.h"
#include "engine/private/Jobs.h"
#include "engine/private/Sprite.h"

namespace engine {

/// Turns pictures into pixels in two steps and remembers both. A *raster* is a picture rendered upright at
/// one of a few fixed sizes, one of which is exactly the screen's. A *posed* sprite is a raster turned and
/// scaled.
class Sprites {
public:
    Sprites(double screenScaleX, double screenScaleY);

    /// Begins a frame, and makes the sprites that it lacks, on all cores if they are many.
    void prepare(const DrawList& items);

    /// The picture under this mapping to pixels, apart from its shift: a sprite, and what is left to do to it
    /// as it is drawn. Many threads may ask at once.
    struct Drawable {
        Sprite sprite;
        std::optional<Matrix> turn;
    };
    Drawable get(const Art& art, const Matrix& matrix);
    /// Whether that sprite is opaque all over the area.
    bool hides(const Art& art, const Matrix& matrix, const QRect& area);

private:
    struct RasterKey {
        std::string path;
        std::optional<Dye> dye;
        int levelX;
        int levelY;

        auto operator<=>(const RasterKey&) const = default;
    };

    struct PoseKey {
        RasterKey raster;
        /// What is left to do to the raster.
        std::array<double, 4> turn{1, 0, 0, 1};

        Matrix matrix() const { return {turn[0], turn[1], turn[2], turn[3]}; }
        bool turned() const { return matrix() != Matrix{}; }
        auto operator<=>(const PoseKey&) const = default;
    };

    struct Wanted {
        PoseKey key;
        QSize showing;
    };

    RasterKey keyFor(const Art& art, const Matrix& matrix) const;
    PoseKey poseFor(const Art& art, const Matrix& matrix) const;
    Matrix scaleOf(const RasterKey& key) const;
    /// Runs the jobs `alongside` with those that make the rasters.
    void rasterise(const std::vector<RasterKey>& keys, void (*run)(const Jobs&), Jobs alongside = {});
    void pose(const std::vector<Wanted>& wanted);
    struct Posing {
        Jobs jobs;
        double pixels;
    };
    Posing posing(const std::vector<Wanted>& wanted);
    void returnWhatWasLetGo();

    Matrix screen_;
    SpriteCache<RasterKey> rasters_;
    SpriteCache<PoseKey> posed_;
    /// Those that the last frame asked for.
    std::set<PoseKey> turnedBefore_;
    qsizetype rastersLetGo_ = 0;
    std::mutex mutex_;
};

}  // namespace engine
