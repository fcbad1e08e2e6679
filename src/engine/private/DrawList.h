#pragma once

#include <QRect>
#include <vector>

#include "engine/Content.h"

namespace engine {

/// What decides how a leaf looks, or what a group does to its members. Equal looks paint equal pixels.
struct Look {
    Matrix matrix;
    double alpha = 1;
    std::uint64_t revision = 0;
    std::optional<Rect> crop;
    std::optional<Art> mask;
    ColorTransform colorTransform;
    std::optional<Glow> glow;

    /// Whether the members must be painted apart and treated before they join the picture.
    bool needsLayer() const { return mask || glow || colorTransform != ColorTransform{}; }
    /// In pixels.
    int glowRadius() const;
    bool operator==(const Look&) const = default;
};

/// A leaf, or a group with an effect, whose members follow it in the list.
struct DrawItem {
    std::uint64_t id;
    Look look;
    /// Null for a group.
    const Content* content;
    /// Null unless it is a picture.
    const Art* art;
    /// The pixels that it may touch.
    QRect bounds;
    std::size_t members = 0;

    bool operator==(const DrawItem&) const = default;
};

/// Bottom first.
using DrawList = std::vector<DrawItem>;

/// The pixels of `area` that something with this box may touch.
QRect pixelsOf(const Rect& box, const QRect& area);

/// What shows of `root` within `area`, leaving its own pose aside. `solid` also shows what is unseen.
DrawList flatten(const Node& root, const Matrix& matrix, const QRect& area, bool solid = false);

}  // namespace engine
