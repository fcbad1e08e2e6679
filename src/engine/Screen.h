#pragma once

#include <cstdint>
#include <memory>
#include <span>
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
    /// Copies the parts into a buffer of the same size whose rows are `rowLength` pixels apart. A whole
    /// screen is more than one core moves in a few milliseconds, so large parts are shared among all of them.
    void copyTo(std::uint32_t* target, std::ptrdiff_t rowLength, std::span<const PixelRect> parts) const;
    std::string toPng() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
