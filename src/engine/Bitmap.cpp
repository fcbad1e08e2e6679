#include "engine/Bitmap.h"

#include <QImageReader>

#include "engine/private/Canvas.h"
#include "engine/private/Effects.h"
#include "engine/private/Encode.h"
#include "engine/private/Painter.h"
#include "engine/private/Qt.h"

namespace engine {
namespace {

constexpr int longestDecodedSide = 2048;

}  // namespace

struct Bitmap::Pixels {
    QImage image;
};

Bitmap::Bitmap(int width, int height, Color fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(fill));
    pixels_ = std::make_shared<Pixels>(std::move(image));
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // Naming the format keeps bytes from outside away from every other decoder that is installed.
    const bool png = bytes.starts_with("\x89PNG");
    if (!png && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    QBuffer file;
    file.setData(bytes.data(), static_cast<int>(bytes.size()));
    QImageReader reader(&file, png ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > longestDecodedSide) return std::nullopt;

    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return Bitmap(std::make_shared<Pixels>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

std::string Bitmap::toPng() const {
    return encode(pixels_->image, "PNG");
}

std::string Bitmap::toJpeg(int quality) const {
    return encode(pixels_->image, "JPEG", quality);
}

int Bitmap::width() const {
    return pixels_->image.width();
}

int Bitmap::height() const {
    return pixels_->image.height();
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    return qUnpremultiply(pixels_->image.pixel(x, y));
}

Rect Bitmap::boundsOf(std::uint32_t argb) const {
    Rect bounds;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (pixel(x, y) == argb) bounds = bounds.united({double(x), double(y), 1, 1});
        }
    }
    return bounds;
}

void Bitmap::draw(const Node& node, const DrawOptions& options) {
    QImage image = pixels_->image;
    if (image.isNull()) return;
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    Painter(1, 1).paint(flatten(node, options.matrix, layer.rect(), options.solid), layer,
                        std::array{layer.rect()}, Qt::transparent);
    if (options.colorTransform != ColorTransform{}) transformColors(layer, options.colorTransform);

    QPainter painter(&image);
    if (options.blend == Blend::Difference) painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawImage(0, 0, layer);
    painter.end();
    pixels_ = std::make_shared<Pixels>(std::move(image));
}

void BitmapView::setBitmap(std::optional<Bitmap> bitmap) {
    bitmap_ = std::move(bitmap);
    changed();
}

Rect BitmapView::extent() const {
    return bitmap_ ? Rect{0, 0, double(bitmap_->width()), double(bitmap_->height())} : Rect{};
}

void BitmapView::paint(Canvas& canvas) const {
    if (bitmap_) canvas.painter().drawImage(0, 0, bitmap_->pixels_->image);
}

}  // namespace engine
