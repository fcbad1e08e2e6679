/*
 * Paints a draw list onto an image, cutting the given areas into bands that may run on several
 * threads. `paint` first prepares the sprites and, for each area, the layers of groups whose
 * effects need a separate image; the bands run only after that and look the layers up. A `Pass`
 * does the painting, for bands as well as for layers and mask stencils. Loops over items step by
 * `members + 1`, so that a group is handled or skipped as a whole.
 */
#include "engine/private/Painter.h"

#include <numeric>

#include "engine/private/Canvas.h"
#include "engine/private/Effects.h"
#include "engine/private/Jobs.h"
#include "engine/private/Qt.h"

namespace engine {
namespace {

/// Fewer pixels than this are painted before other threads would have woken.
constexpr double paintedAlone = 100000;
constexpr double fewestBandPixels = 30000;

// Replaces the pixels instead of blending. Nothing is clipped, so the area must lie within the
// image.
void fill(QImage& image, const QRect& area, QColor color) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + area.x(), area.width(),
                    qPremultiply(color.rgba()));
    }
}

// Groups have no content to ask, but their members are in the same span and are asked themselves.
// One unwilling leaf that touches the band keeps the whole band on the calling thread.
bool paintsOnAnyThread(std::span<const DrawItem> items, const QRect& area) {
    return std::ranges::none_of(items, [&](const DrawItem& item) {
        return item.content && !item.content->paintsOnAnyThread() && item.bounds.intersects(area);
    });
}

// The whole-pixel part of the matrix's translation, limited so that it fits an int.
QPoint shiftOf(const Matrix& matrix) {
    constexpr double farthest = 1e8;
    return QPointF(std::clamp(matrix.tx, -farthest, farthest), std::clamp(matrix.ty, -farthest, farthest))
        .toPoint();
}

}  // namespace

/// Paints one area onto an image whose top left pixel stands for the picture's point `corner`.
class Painter::Pass final : Canvas {
public:
    Pass(Painter& owner, QImage& image, QPoint corner, const QRect& area)
        : owner_(owner), painter_(&image), corner_(corner), area_(area) {
        // From the picture's coordinates to the image's: with the corner at (100, 50), an area
        // starting at (120, 60) is clipped from (20, 10).
        painter_.setClipRect(area.translated(-corner));
    }

    void paint(Items items) {
        for (std::size_t i = 0; i < items.size(); i += items[i].members + 1) {
            if (!items[i].bounds.intersects(area_)) continue;
            items[i].content ? paintLeaf(items[i]) : paintGroup(items.subspan(i, items[i].members + 1));
        }
    }

    void paintArt(const Art& art, const Matrix& matrix) {
        const QPoint shift = shiftOf(matrix);
        const QRect wanted = pixelsOf(matrix.map(art.box()), area_).translated(-shift);
        if (wanted.isEmpty()) return;
        const auto [sprite, turn] = owner_.sprites_.get(art, matrix);
        if (!turn) {
            // The sprite's corner is relative to the shift, so the shift is added again and the
            // image's corner taken off.
            painter_.drawImage(sprite.corner + shift - corner_, sprite.image);
            return;
        }
        painter_.save();
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.setTransform(toQt(*turn) *
                              QTransform::fromTranslate(shift.x() - corner_.x(), shift.y() - corner_.y()));
        painter_.drawImage(sprite.corner, sprite.image);
        painter_.restore();
    }

private:
    void draw(const Art& art) override { paintArt(art, matrix_); }

    QPainter& painter() override {
        // The first request by a leaf saves the state and `paintLeaf` restores it, so whatever the
        // leaf sets does not reach the next one. Leaves that only draw art skip the cost.
        if (!std::exchange(saved_, true)) painter_.save();
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter_.setTransform(toImage(matrix_));
        return painter_;
    }

    QTransform toImage(const Matrix& matrix) const {
        return toQt(matrix) * QTransform::fromTranslate(-corner_.x(), -corner_.y());
    }

    void paintLeaf(const DrawItem& leaf) {
        // Must be set before the leaf paints, since `draw` and `painter` both read it.
        matrix_ = leaf.look.matrix;
        painter_.setOpacity(leaf.look.alpha);
        leaf.content->paint(*this);
        if (std::exchange(saved_, false)) painter_.restore();
    }

    void paintGroup(Items group) {
        const Look& look = group.front().look;
        painter_.save();
        // The leaf painted before may have left its own opacity behind, and a layer's pixels
        // already include that of the members.
        painter_.setOpacity(1);
        if (look.crop) {
            painter_.setTransform(toImage(look.matrix));
            // The clip is set under the group's matrix, so a rotated crop stays rotated. The
            // transform is then reset because layers and sprites are placed in image pixels, while
            // the clip remains until the restore.
            painter_.setClipRect(toQt(*look.crop), Qt::IntersectClip);
            painter_.resetTransform();
        }
        if (look.needsLayer()) {
            // `makeLayers` must have made this layer already. The constant lookup inserts nothing,
            // so several bands can do it at once.
            const Layer& layer = std::as_const(owner_.layers_).at(group.front().id);
            painter_.drawImage(group.front().bounds.topLeft() - corner_, layer.image);
        } else {
            // A group that only crops needs no image of its own: its members are painted directly
            // under the clip.
            paint(group.subspan(1));
        }
        painter_.restore();
    }

    Painter& owner_;
    QPainter painter_;
    QPoint corner_;
    QRect area_;
    Matrix matrix_;
    bool saved_ = false;
};

// The areas are cut into bands, to be painted side by side. All that a band reads is made first.
void Painter::paint(const DrawList& items, QImage& image, std::span<const QRect> areas, QColor background) {
    if (areas.empty()) return;
    sprites_.prepare(items);
    std::erase_if(layers_, [&](const auto& layer) {
        return std::ranges::count(items, layer.first, &DrawItem::id) == 0;
    });
    const double pixels =
        std::transform_reduce(areas.begin(), areas.end(), 0.0, std::plus{},
                              [](const QRect& area) { return area.width() * area.height(); });
    // With 8 threads, 1,000,000 pixels give bands of 62,500; 200,000 would give 12,500, which is
    // raised to 30,000.
    const int bandPixels =
        pixels < paintedAlone ? std::numeric_limits<int>::max() : bandPixelsFor(pixels, fewestBandPixels);
    // Taken once before any thread starts, as this call may detach the image. Each band then wraps
    // the same memory in a `QImage` of its own, because each needs its own `QPainter`.
    uchar* const bits = image.bits();
    Jobs onAnyThread;
    Jobs onThisThread;
    for (const QRect& area : areas) {
        // What lies beneath an opaque picture that covers the area is skipped, and so is the
        // background.
        const auto cover = opaqueCover(items, area);
        const Items shown = Items(items).subspan(cover.value_or(0));
        makeLayers(shown, area);
        for (const QRect& band : bandsOf(area, bandPixels)) {
            (paintsOnAnyThread(shown, band) ? onAnyThread : onThisThread).emplace_back([=, this, &image] {
                QImage view(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
                if (!cover) fill(view, band, background);
                Pass(*this, view, {}, band).paint(shown);
            });
        }
    }
    pixels < paintedAlone ? runHere(onAnyThread) : runSideBySide(onAnyThread);
    runHere(onThisThread);
}

void Painter::makeLayers(Items items, const QRect& area) {
    for (std::size_t i = 0; i < items.size(); i += items[i].members + 1) {
        if (items[i].content || !items[i].bounds.intersects(area)) continue;
        const Items group = items.subspan(i, items[i].members + 1);
        // A group without a layer is searched for inner groups that need one, since `paintGroup`
        // will come to them. `makeLayer` sees to the inner groups itself.
        group.front().look.needsLayer() ? makeLayer(group) : makeLayers(group.subspan(1), area);
    }
}

// Finds the topmost picture that hides the whole area; a later match replaces an earlier one.
// Members of groups are passed over, as their group's effect may cut or change them.
std::optional<std::size_t> Painter::opaqueCover(Items items, const QRect& area) {
    std::optional<std::size_t> cover;
    for (std::size_t i = 0; i < items.size(); i += items[i].members + 1) {
        const DrawItem& item = items[i];
        if (!item.art || item.look.alpha < 1 || !item.bounds.contains(area)) continue;
        if (sprites_.hides(*item.art, item.look.matrix, area.translated(-shiftOf(item.look.matrix))))
            cover = i;
    }
    return cover;
}

void Painter::makeLayer(Items group) {
    const auto& [id, look, content, art, bounds, members] = group.front();
    Layer& layer = layers_[id];
    // An unchanged group keeps its layer from an earlier paint. A new entry has no items and
    // therefore never matches.
    if (std::ranges::equal(layer.items, group)) return;

    layer = {{group.begin(), group.end()}, clearImage(bounds.size())};
    // Inner layers are made for the full bounds, not just the area being painted, because this
    // layer may be reused for another area.
    makeLayers(group.subspan(1), bounds);
    Pass(*this, layer.image, bounds.topLeft(), bounds).paint(group.subspan(1));
    if (look.mask) {
        QImage stencil = clearImage(bounds.size());
        Pass(*this, stencil, bounds.topLeft(), bounds).paintArt(*look.mask, look.matrix);
        applyMask(layer.image, stencil);
    }
    // The order matters: the mask comes first so that the halo follows the masked shape, and the
    // glow last so that its colour is not transformed.
    if (look.colorTransform != ColorTransform{}) transformColors(layer.image, look.colorTransform);
    if (look.glow) addGlow(layer.image, *look.glow, look.glowRadius());
}

}  // namespace engine
