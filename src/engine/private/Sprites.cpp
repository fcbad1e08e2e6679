#include "engine/private/Sprites.h"

#include <QPainter>
#include <cmath>
#include <functional>
#include <numeric>

#include "engine/private/Jobs.h"
#include "engine/private/Qt.h"
#include "engine/private/Svg.h"

namespace engine {
namespace {

/// A raster may be stretched this much before the next size is taken: enough for a hover or a squash.
constexpr double stretchAllowed = 1.16;
constexpr double shortestSide = 32;
constexpr double longestSide = 4096;

constexpr double rasterBudgetInScreens = 3;
constexpr double poseBudgetInScreens = 0.75;

/// A sprite that is wanted in the same pose two frames running is posed whole and kept, unless it is this
/// many times larger than the part that shows.
constexpr double wasteAllowed = 3;

/// Pictures are rendered in strips of at most this many pixels, side by side. Where cores would otherwise
/// wait, the strips are thinner, but not below the fewest: each strip reads all of its picture.
constexpr double stripPixels = 120000;
constexpr double fewestStripPixels = 30000;
/// Posing goes in bands of this height. Qt would share a taller fill among threads, at a loss.
constexpr int bandHeight = 64;
/// Fewer pixels than this are posed before other threads would have woken.
constexpr int posedAlone = 40000;

/// Level 0 is the screen's own scale. Sizes are half an octave apart above it, where memory counts, and a
/// whole one below, so that what grows out of nothing passes through few of them.
int levelFor(double stageScale, double pixelsAtLevelZero) {
    const double smallest = std::min(0.0, 2 * std::ceil(std::log2(shortestSide / pixelsAtLevelZero)));
    const double largest = std::max(0.0, std::floor(2 * std::log2(longestSide / pixelsAtLevelZero)));
    const double octaves = std::log2(stageScale / stretchAllowed);
    const double wanted = octaves > 0 ? std::ceil(2 * octaves) : 2 * std::ceil(octaves);
    return static_cast<int>(wanted > smallest ? std::min(wanted, largest) : smallest);
}

/// How much the mapping stretches in the direction in which it stretches most.
double greatestStretch(const Matrix& m) {
    return (std::hypot(m.a + m.d, m.b - m.c) + std::hypot(m.a - m.d, m.b + m.c)) / 2;
}

double bytesOf(const Matrix& screen) {
    return stageWidth * screen.a * stageHeight * screen.d * sizeof(QRgb);
}

/// An opaque image is copied, which is much quicker than blending, and hides what lies beneath.
void markIfOpaque(QImage& image) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    const bool opaque =
        std::all_of(pixels, pixels + image.width() * image.height(), [](QRgb p) { return qAlpha(p) == 255; });
    if (opaque) image.reinterpretAsFormat(QImage::Format_RGB32);
}

/// Adds a job for each strip of the sprite. `paint` gets the strip and where its corner lies.
template <class Paint>
void addStrips(Jobs& jobs, Sprite& sprite, int rows, Paint paint) {
    const QRect rect = sprite.rect();
    for (int top = 0; top < rect.height(); top += rows) {
        jobs.emplace_back([=, pixels = sprite.image.scanLine(top), format = sprite.image.format()] {
            QImage strip(pixels, rect.width(), std::min(rows, rect.height() - top), format);
            paint(strip, rect.topLeft() + QPoint(0, top));
        });
    }
}

void addPosing(Jobs& jobs, const Sprite& raster, const Matrix& turn, Sprite& posed) {
    addStrips(jobs, posed, bandHeight, [&raster, turn](QImage& strip, QPoint corner) {
        strip.fill(Qt::transparent);
        QPainter painter(&strip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setTransform(toQt(turn) * QTransform::fromTranslate(-corner.x(), -corner.y()));
        painter.drawImage(raster.corner, raster.image);
    });
}

}  // namespace

Sprites::Sprites(double screenScaleX, double screenScaleY)
    : screen_(Matrix::scaling(screenScaleX, screenScaleY)),
      rasters_(rasterBudgetInScreens * bytesOf(screen_), Pages::own),
      posed_(poseBudgetInScreens * bytesOf(screen_), Pages::shared) {}

Sprites::RasterKey Sprites::keyFor(const Art& art, const Matrix& matrix) const {
    const Rect box = art.box();
    const Matrix onStage = matrix.then(screen_.inverted());
    // What spins inside a squashed parent keeps one raster all the way round.
    const bool upright = onStage.b == 0 && onStage.c == 0;
    const double stretch = greatestStretch(onStage);
    return {art.path, art.dye, levelFor(upright ? std::abs(onStage.a) : stretch, box.width * screen_.a),
            levelFor(upright ? std::abs(onStage.d) : stretch, box.height * screen_.d)};
}

Matrix Sprites::scaleOf(const RasterKey& key) const {
    return Matrix::scaling(screen_.a * std::exp2(key.levelX / 2.0), screen_.d * std::exp2(key.levelY / 2.0));
}

Sprites::PoseKey Sprites::poseFor(const Art& art, const Matrix& matrix) const {
    PoseKey pose{keyFor(art, matrix)};
    const Matrix m = scaleOf(pose.raster).inverted().then(matrix);
    const double slip = std::abs(m.a - 1) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d - 1);
    if (slip > 0.0005) pose.turn = {m.a, m.b, m.c, m.d};
    return pose;
}

void Sprites::prepare(const DrawList& items) {
    rasters_.beginFrame();
    posed_.beginFrame();
    std::vector<RasterKey> missing;
    std::vector<Wanted> unposed;
    std::set<PoseKey> turned;
    // All that is still wanted is marked first, so that making room lets none of it go.
    for (const DrawItem& item : items) {
        if (!item.art) continue;
        const PoseKey pose = poseFor(*item.art, item.look.matrix);
        if (!rasters_.find(pose.raster) && std::ranges::count(missing, pose.raster) == 0)
            missing.push_back(pose.raster);
        if (!pose.turned()) continue;
        // What turns or grows from frame to frame would be posed only to be drawn once: it is drawn turned.
        if (!posed_.find(pose) && turnedBefore_.contains(pose)) unposed.push_back({pose, item.bounds.size()});
        turned.insert(pose);
    }
    turnedBefore_ = std::move(turned);
    // Rasters made before can be posed while the new ones are made.
    const auto waiting = std::ranges::stable_partition(
        unposed, [&](const Wanted& wanted) { return std::ranges::count(missing, wanted.key.raster) == 0; });
    const std::vector<Wanted> later(waiting.begin(), waiting.end());
    unposed.erase(waiting.begin(), waiting.end());
    if (missing.empty()) {
        pose(unposed);
    } else {
        rasterise(missing, runSideBySide, posing(unposed).jobs);
        pose(later);
    }
    returnWhatWasLetGo();
}

// When a new scene has taken the place of the old, the old one's rasters are gone. The large ones take their
// pages with them, but the heap would keep those of the small ones and of all that was made beside them, and
// the next scene's would seldom fit those holes exactly. So from scene to scene the game would grow. Posed
// sprites come and go all the time, and would make this far too frequent.
void Sprites::returnWhatWasLetGo() {
    rastersLetGo_ += rasters_.takeLetGo();
    if (rastersLetGo_ < bytesOf(screen_)) return;
    rastersLetGo_ = 0;
    returnFreePages();
}

void Sprites::rasterise(const std::vector<RasterKey>& keys, void (*run)(const Jobs&), Jobs alongside) {
    struct Planned {
        RasterKey key;
        QRect rect;
        double pixels() const { return double(rect.width()) * rect.height(); }
    };
    std::vector<Planned> planned;
    for (const RasterKey& key : keys)
        planned.push_back(
            {key, toQt(scaleOf(key).map(Art{key.path, key.dye}.box()).grown(-0.001)).toAlignedRect()});
    // The largest first, so that the last job to end is a short one.
    std::ranges::sort(planned, std::greater{}, &Planned::pixels);
    const double pixels = std::transform_reduce(planned.begin(), planned.end(), 0.0, std::plus{},
                                                std::mem_fn(&Planned::pixels));
    // Cores that would wait while one of them renders a large picture take a piece of it instead.
    const double stripSize =
        std::clamp(run == runHere ? pixels : pixels / sideBySide(), fewestStripPixels, stripPixels);
    Jobs jobs;
    std::vector<Sprite*> rasters;
    for (const auto& [key, rect] : planned) {
        const Art art{key.path, key.dye};
        const Matrix scale = scaleOf(key);
        Sprite& raster = *rasters.emplace_back(&rasters_.add(key, rect));
        const int rows = static_cast<int>(stripSize) / std::max(rect.width(), 1) + 1;
        addStrips(jobs, raster, rows, [art, scale](QImage& strip, QPoint corner) {
            render(art, scale.a, scale.d, corner, strip);
        });
    }
    std::ranges::move(alongside, std::back_inserter(jobs));
    run(jobs);
    for (Sprite* raster : rasters) markIfOpaque(raster->image);
}

void Sprites::pose(const std::vector<Wanted>& wanted) {
    const auto [jobs, pixels] = posing(wanted);
    pixels < posedAlone ? runHere(jobs) : runSideBySide(jobs);
}

Sprites::Posing Sprites::posing(const std::vector<Wanted>& wanted) {
    Jobs jobs;
    double pixels = 0;
    for (const auto& [key, showing] : wanted) {
        const Sprite& raster = *rasters_.find(key.raster);
        const QRectF whole = toQt(key.matrix()).mapRect(QRectF(raster.rect())).adjusted(-1, -1, 1, 1);
        const double size = whole.width() * whole.height();
        if (!(size < wasteAllowed * showing.width() * showing.height()) || posed_.find(key)) continue;
        addPosing(jobs, raster, key.matrix(), posed_.add(key, whole.toAlignedRect()));
        pixels += size;
    }
    return {jobs, pixels};
}

Sprites::Drawable Sprites::get(const Art& art, const Matrix& matrix) {
    const PoseKey pose = poseFor(art, matrix);
    const std::lock_guard lock(mutex_);
    // Other threads may be waiting for this one, and could not take a share.
    if (!rasters_.find(pose.raster)) rasterise({pose.raster}, runHere);
    if (!pose.turned()) return {*rasters_.find(pose.raster), std::nullopt};
    if (const Sprite* whole = posed_.find(pose)) return {*whole, std::nullopt};
    return {*rasters_.find(pose.raster), pose.matrix()};
}

bool Sprites::hides(const Art& art, const Matrix& matrix, const QRect& area) {
    const PoseKey pose = poseFor(art, matrix);
    const std::lock_guard lock(mutex_);
    const Sprite* raster = pose.turned() ? nullptr : rasters_.find(pose.raster);
    return raster && !raster->image.hasAlphaChannel() && raster->rect().contains(area);
}

}  // namespace engine
