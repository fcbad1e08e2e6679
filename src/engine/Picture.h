/*
 * A leaf of the display tree that draws one piece of art and answers questions of size and hits
 * from it.
 */
#pragma once

#include "engine/Content.h"

namespace engine {

/// Shows an SVG file.
class Picture final : public Leaf {
public:
    explicit Picture(Art art);

    const Art& art() const { return art_; }
    void setArt(Art art);

    std::string type() const override { return art_.path; }
    Rect extent() const override { return box_; }
    bool hasPaintAt(Point point) const override { return box_.contains(point) && art_.covers(point); }
    void paint(Canvas& canvas) const override;

private:
    // Must stay declared before box_, whose initialiser reads it.
    Art art_;
    Rect box_;
};

}  // namespace engine
