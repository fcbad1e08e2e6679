#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace engine {

struct PixelRect {
    int x, y, width, height;
};

/// A frame buffer that shows the stage stretched to its size, and repaints only what has changed.
class Screen {
public:
    Screen(int width, int height);
    ~Screen();

    /// Returns the parts that were repainted: none when nothing has changed.
    std::vector<PixelRect> paint(const Node& stage);

    int width() const;
    int height() const;
    /// Rows of 0xFFRRGGBB, top first, without gaps.
    const std::uint32_t* pixels() const;
    std::string toPng() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
