#include "engine/private/Painter.h"

#include <QPainter>

#include "engine/private/Canvas.h"
#include "engine/private/Effects.h"
#include "engine/private/Qt.h"

namespace engine {
namespace {

class Painter {
public:
    Painter(QImage& image, QPoint origin, const QRect& area, Rasters& rasters)
        : painter_(&image), origin_(origin), area_(area), rasters_(rasters) {
        painter_.setClipRect(area.translated(-origin));
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    }

    void paint(std::span<const DrawItem> items) {
        for (std::size_t i = 0; i < items.size(); i += items[i].members + 1) {
            const DrawItem& item = items[i];
            if (!item.bounds.intersects(area_)) continue;
            painter_.save();
            item.content ? paintLeaf(item) : paintGroup(item, items.subspan(i + 1, item.members));
            painter_.restore();
        }
    }

private:
    Canvas canvasFor(const Look& look) {
        painter_.setTransform(toQt(look.matrix) * QTransform::fromTranslate(-origin_.x(), -origin_.y()));
        return {painter_, rasters_, look.matrix};
    }

    void paintLeaf(const DrawItem& leaf) {
        painter_.setOpacity(leaf.look.alpha);
        Canvas canvas = canvasFor(leaf.look);
        leaf.content->paint(canvas);
    }

    void paintGroup(const DrawItem& group, std::span<const DrawItem> members) {
        const Look& look = group.look;
        if (look.crop) canvasFor(look).painter.setClipRect(toQt(*look.crop), Qt::IntersectClip);
        if (!look.needsLayer()) return paint(members);

        // A glow inside the area may come from paint outside it.
        const int reach = look.glowRadius();
        const QRect part = group.bounds & area_.adjusted(-reach, -reach, reach, reach);
        QImage layer = clearLayer(part.size());
        Painter(layer, part.topLeft(), part, rasters_).paint(members);
        if (look.mask) applyMask(layer, part, look);
        if (look.colorTransform != ColorTransform{}) transformColors(layer, look.colorTransform);
        if (look.glow) addGlow(layer, *look.glow, reach);
        painter_.resetTransform();
        painter_.drawImage(part.topLeft() - origin_, layer);
    }

    void applyMask(QImage& layer, const QRect& part, const Look& look) {
        QImage stencil = clearLayer(part.size());
        Painter(stencil, part.topLeft(), part, rasters_).canvasFor(look).draw(*look.mask);
        QPainter cutter(&layer);
        cutter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cutter.drawImage(0, 0, stencil);
    }

    QPainter painter_;
    QPoint origin_;
    QRect area_;
    Rasters& rasters_;
};

}  // namespace

void paintItems(std::span<const DrawItem> items, QImage& image, QPoint origin, const QRect& area,
                Rasters& rasters) {
    Painter(image, origin, area, rasters).paint(items);
}

QImage clearLayer(QSize size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

}  // namespace engine
