#pragma once

#include <QPainter>

#include "engine/private/Rasters.h"

namespace engine {

/// A painter that is set up for one leaf: its transform maps the leaf's coordinates to pixels.
class Canvas {
public:
    Canvas(QPainter& painter, Rasters& rasters, const Matrix& matrix)
        : painter(painter), rasters_(rasters), matrix_(matrix) {}

    void draw(const Art& art);

    QPainter& painter;

private:
    Rasters& rasters_;
    const Matrix& matrix_;
};

}  // namespace engine
