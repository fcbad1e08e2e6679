#pragma once

#include <QPainter>

#include "engine/Art.h"

namespace engine {

/// What a leaf paints on.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Set up for the leaf's own coordinates.
    virtual QPainter& painter() = 0;
    virtual void draw(const Art& art) = 0;
};

}  // namespace engine
