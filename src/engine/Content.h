#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {

/// The painter's surface; only the engine knows what it is.
class Canvas;

/// What a leaf of the display tree draws, in its own coordinates.
class Content {
public:
    virtual ~Content() = default;

    virtual Rect extent() const = 0;
    /// All that it may paint on.
    virtual Rect reach() const { return extent(); }
    /// What it fills of its extent. A text field fills only the part that its letters stand on.
    virtual Rect filled() const { return extent(); }
    virtual bool hasPaintAt(Point point) const { return extent().contains(point); }
    virtual void paint(Canvas& canvas) const = 0;
    /// Whether it may be painted on any thread, beside other paintings of itself.
    virtual bool paintsOnAnyThread() const { return true; }
    /// False for what has a shape but is never seen.
    virtual bool seen() const { return true; }

    /// Changes whenever the look does, so that only changed things are repainted.
    std::uint64_t revision() const { return revision_; }

protected:
    void changed() { ++revision_; }

private:
    std::uint64_t revision_ = 0;
};

/// A node that draws. Without a name or listeners it counts as its parent's own paint for the pointer.
class Leaf : public Node, public Content {
public:
    const Content* content() const final { return this; }
};

}  // namespace engine
