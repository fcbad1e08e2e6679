#pragma once

#include <span>

#include "engine/private/Sprites.h"

namespace engine {

/// Paints draw lists, and keeps what will help with the next one.
class Painter {
public:
    Painter(double screenScaleX, double screenScaleY) : sprites_(screenScaleX, screenScaleY) {}

    /// Paints these parts of the picture onto an image of the whole. What nothing covers gets the background.
    void paint(const DrawList& items, QImage& image, std::span<const QRect> areas, QColor background);

private:
    class Pass;
    using Items = std::span<const DrawItem>;

    /// A group with its effects applied. It holds for as long as the group and its members are unchanged.
    struct Layer {
        DrawList items;
        QImage image;
    };

    /// Makes the layers of the groups in the area anew where their members have changed.
    void makeLayers(Items items, const QRect& area);
    void makeLayer(Items group);
    /// The place of the topmost item that hides all beneath it in the area.
    std::optional<std::size_t> opaqueCover(Items items, const QRect& area);

    Sprites sprites_;
    std::map<std::uint64_t, Layer> layers_;
};

}  // namespace engine
