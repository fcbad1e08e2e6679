#pragma once

#include <cstdint>

#include "engine/Content.h"

namespace engine {

enum class Blend { Normal, Difference };

struct DrawOptions {
    /// From the node's own coordinates to pixels. Its own pose and visibility play no part.
    Matrix matrix;
    ColorTransform colorTransform;
    Blend blend = Blend::Normal;
    /// Draws everything that has a shape at full strength, whether hidden, transparent or a zone.
    bool solid = false;
};

/// Pixels in memory. Copies are cheap until one is drawn into.
class Bitmap {
public:
    /// An opaque bitmap.
    Bitmap(int width, int height, Color fill);

    /// Nothing for bytes that are no PNG or JPEG file, or one of unreasonable size. What is wrong with a
    /// damaged file goes to the running game's debug log.
    static std::optional<Bitmap> decode(std::string_view bytes);
    std::string toPng() const;
    std::string toJpeg(int quality) const;

    int width() const;
    int height() const;
    /// 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    /// The smallest rectangle around all pixels of exactly this value.
    Rect boundsOf(std::uint32_t argb) const;

    void draw(const Node& node, const DrawOptions& options = {});

private:
    friend class BitmapView;
    struct Pixels;

    explicit Bitmap(std::shared_ptr<const Pixels> pixels) : pixels_(std::move(pixels)) {}

    std::shared_ptr<const Pixels> pixels_;
};

/// Shows a bitmap, one pixel to a unit, with its top left corner at the origin.
class BitmapView final : public Leaf {
public:
    explicit BitmapView(std::optional<Bitmap> bitmap = {}) : bitmap_(std::move(bitmap)) {}

    const std::optional<Bitmap>& bitmap() const { return bitmap_; }
    void setBitmap(std::optional<Bitmap> bitmap);

    Rect extent() const override;
    void paint(Canvas& canvas) const override;

private:
    std::optional<Bitmap> bitmap_;
};

}  // namespace engine
