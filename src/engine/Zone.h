#pragma once

#include "engine/Content.h"

namespace engine {

/// An unseen area that counts in boxes and shape tests and takes the pointer: a drop zone, a press margin.
class Zone final : public Leaf {
public:
    enum class Form { Rectangle, Ellipse };

    explicit Zone(const Rect& rect, Form form = Form::Rectangle) : rect_(rect), form_(form) {}

    Rect extent() const override { return rect_; }
    bool hasPaintAt(Point point) const override;
    void paint(Canvas& canvas) const override;
    bool seen() const override { return false; }

private:
    Rect rect_;
    Form form_;
};

}  // namespace engine
