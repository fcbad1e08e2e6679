#pragma once

#include "engine/Node.h"

namespace halvane::construct {

/// An area for the banner strip, which stands in it while it is on the stage. Its origin is its top left
/// corner. An area that is wider than high gets a horizontal strip.
class Halvane final : public engine::Node {
public:
    Halvane(double width, double height);

    std::string type() const override { return "Halvane"; }

    /// Turns any scale it was placed with into the size of its box, and asks for a strip that fills that.
    void show();

    /// The area that came onto the stage in a clip of this name; null when there is none.
    static Halvane* getInstance(const engine::Node& clip);

private:
    void enterStage();

    engine::Node& halvane_btn;
};

}  // namespace halvane::construct
