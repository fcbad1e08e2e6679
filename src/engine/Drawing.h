#pragma once

#include "engine/Content.h"

namespace engine {

/// A layer for the few things that only exist at run time: a line under the finger, a dimming cover.
class Drawing final : public Leaf {
public:
    void addLine(Point from, Point to, double thickness, Color color, double alpha = 1);
    void addRect(const Rect& rect, Color color, double alpha = 1);
    void clear();
    bool blank() const { return marks_.empty(); }

    Rect extent() const override;
    bool hasPaintAt(Point point) const override;
    void paint(Canvas& canvas) const override;

private:
    /// A rectangle is a mark without thickness between two of its corners.
    struct Mark {
        Point from, to;
        double thickness;
        Color color;
        double alpha;

        Rect box() const;
        bool contains(Point point) const;
    };

    std::vector<Mark> marks_;
};

}  // namespace engine
