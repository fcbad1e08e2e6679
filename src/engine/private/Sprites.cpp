#include "engine/private/Sprites.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <atomic>
#include <cmath>

#include "engine/private/Qt.h"
#include "engine/private/Svg.h"

namespace engine {
namespace {

/// A raster may be stretched this much before the next size is taken: enough for a hover or a squash.
constexpr double stretchAllowed = 1.16;
constexpr double shortestSide = 32;
constexpr double longestSide = 4096;

constexpr double rasterBudgetInScreens = 3.5;
constexpr double poseBudgetInScreens = 1;

/// A sprite is posed whole and kept, unless it is this many times larger than the part that is asked for.
constexpr double wasteAllowed = 3;

/// A large picture is rendered in strips of about this many pixels, one to a core.
constexpr int stripPixels = 120000;
/// Qt shares a taller fill among threads, which costs more than it saves at our sizes.
constexpr int bandHeight = 64;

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

void runSideBySide(const std::vector<std::function<void()>>& jobs) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int workers = std::min(static_cast<int>(jobs.size()), pool.maxThreadCount());
    std::atomic<std::size_t> next = 0;
    QSemaphore finished;
    for (int worker = 0; worker < workers; ++worker) {
        pool.start([&] {
            for (std::size_t job; (job = next++) < jobs.size();) jobs[job]();
            finished.release();
        });
    }
    finished.acquire(workers);
}

void drawTurned(const Sprite& raster, const QTransform& turn, Sprite& target) {
    target.image.fill(Qt::transparent);
    QPainter painter(&target.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int top = 0; top < target.image.height(); top += bandHeight) {
        painter.resetTransform();
        painter.setClipRect(0, top, target.image.width(), bandHeight);
        painter.setTransform(turn * QTransform::fromTranslate(-target.corner.x(), -target.corner.y()));
        painter.drawImage(raster.corner, raster.image);
    }
}

}  // namespace

Sprites::Sprites(double screenScaleX, double screenScaleY)
    : screen_(Matrix::scaling(screenScaleX, screenScaleY)),
      rasters_(rasterBudgetInScreens * bytesOf(screen_)),
      posed_(poseBudgetInScreens * bytesOf(screen_)) {}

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

Matrix Sprites::turnOf(const RasterKey& key, const Matrix& matrix) const {
    const Matrix m = scaleOf(key).inverted().then({matrix.a, matrix.b, matrix.c, matrix.d});
    const bool none = std::abs(m.a - 1) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d - 1) < 0.0005;
    return none ? Matrix{} : m;
}

bool Sprites::hides(const Art& art, const Matrix& matrix, const QRect& area) {
    const RasterKey key = keyFor(art, matrix);
    const Sprite* raster = rasters_.find(key);
    return raster && !raster->image.hasAlphaChannel() && turnOf(key, matrix) == Matrix{} &&
           raster->rect().contains(area);
}

void Sprites::prepare(const DrawList& items) {
    rasters_.beginFrame();
    posed_.beginFrame();
    std::vector<RasterKey> missing;
    for (const DrawItem& item : items) {
        if (!item.art) continue;
        RasterKey key = keyFor(*item.art, item.look.matrix);
        if (!rasters_.find(key) && std::ranges::count(missing, key) == 0) missing.push_back(std::move(key));
    }
    rasterise(missing);
}

void Sprites::rasterise(const std::vector<RasterKey>& keys) {
    std::vector<std::function<void()>> jobs;
    for (const RasterKey& key : keys) {
        const Art art{key.path, key.dye};
        const Matrix scale = scaleOf(key);
        const QRect rect = toQt(scale.map(art.box()).grown(-0.001)).toAlignedRect();
        QImage& image = rasters_.add(key, rect).image;
        const int rows = stripPixels / rect.width() + 1;
        for (int top = 0; top < rect.height(); top += rows) {
            jobs.emplace_back([=, pixels = image.scanLine(top), format = image.format()] {
                QImage strip(pixels, rect.width(), std::min(rows, rect.height() - top), format);
                render(art, scale.a, scale.d, rect.topLeft() + QPoint(0, top), strip);
            });
        }
    }
    runSideBySide(jobs);
    for (const RasterKey& key : keys) markIfOpaque(rasters_.find(key)->image);
}

const Sprite& Sprites::get(const Art& art, const Matrix& matrix, const QRect& area) {
    const RasterKey key = keyFor(art, matrix);
    if (!rasters_.find(key)) rasterise({key});
    const Sprite& raster = *rasters_.find(key);

    const Matrix m = turnOf(key, matrix);
    if (m == Matrix{}) return raster;

    const PoseKey pose{key, {m.a, m.b, m.c, m.d}};
    if (const Sprite* known = posed_.find(pose)) return *known;
    const QRectF whole = toQt(m).mapRect(QRectF(raster.rect())).adjusted(-1, -1, 1, 1);
    const bool mostIsWanted = whole.width() * whole.height() < wasteAllowed * area.width() * area.height();
    Sprite& posed = mostIsWanted ? posed_.add(pose, whole.toAlignedRect())
                                 : part_ = {newImage(area.size()), area.topLeft()};
    drawTurned(raster, toQt(m), posed);
    return posed;
}

}  // namespace engine
