/*
 * Turns PNG and JPEG bytes into pixels and back, measures them, and draws display nodes into them.
 * Copies of a Bitmap share one constant block of pixels. Drawing therefore builds a new image and
 * swaps the pointer, which leaves other copies, and a BitmapView holding one, with the old picture
 * until setBitmap is called.
 */
#include "engine/Bitmap.h"

#include <QImageReader>
#include <QSysInfo>

#include <png.h>

#include "engine/Runtime.h"
#include "engine/private/Canvas.h"
#include "engine/private/Effects.h"
#include "engine/private/Encode.h"
#include "engine/private/Painter.h"
#include "engine/private/Qt.h"

namespace engine {
namespace {

// At four bytes a pixel, the largest picture let through takes 2048 * 2048 * 4 bytes, or 16 MiB.
constexpr int longestDecodedSide = 2048;

/// Qt's own reader lets the PNG library print what it finds wrong on standard error. Its simple reader keeps
/// that to itself, so that it can go to the debug log.
std::optional<QImage> readPng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // The message lies inside the png structure, so it is logged before the structure's memory is
    // released.
    const auto damaged = [&png] {
        log(std::string("libpng error: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    };
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return damaged();
    // Only the header has been read at this point, so an oversized picture is refused before
    // memory for its pixels is taken. A side of 2048 passes and 2049 does not; this refusal is not
    // logged.
    if (std::max(png.width, png.height) > longestDecodedSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    // The pixels of QImage's ARGB32 are words in the machine's byte order.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    // The row stride is counted in components, which are single bytes in these formats, so
    // bytesPerLine fits unchanged.
    if (!png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()),
                               nullptr))
        return damaged();
    return image;
}

std::optional<QImage> readJpeg(std::string_view bytes) {
    QBuffer file;
    file.setData(bytes.data(), static_cast<int>(bytes.size()));
    QImageReader reader(&file, "jpeg");
    reader.setAutoDetectImageFormat(false);
    // The size comes from the header, which lets the limit apply before the picture is decoded. An
    // unreadable header gives an empty size and ends here too.
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > longestDecodedSide) return std::nullopt;
    QImage image = reader.read();
    return image.isNull() ? std::nullopt : std::optional(std::move(image));
}

}  // namespace

// Wrapping the image in a type defined here keeps Qt out of the header.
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
    const std::optional<QImage> image = bytes.starts_with("\x89PNG")    ? readPng(bytes)
                                        : bytes.starts_with("\xFF\xD8") ? readJpeg(bytes)
                                                                        : std::nullopt;
    if (!image) return std::nullopt;
    // Both readers' results end up premultiplied, the same format that draw uses for its layer.
    return Bitmap(std::make_shared<Pixels>(image->convertToFormat(QImage::Format_ARGB32_Premultiplied)));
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
    // QImage hands out premultiplied pixels as stored, so the colour is divided by its alpha
    // again: a stored 0x80800000 is returned as 0x80FF0000. Opaque pixels come through unchanged.
    return qUnpremultiply(pixels_->image.pixel(x, y));
}

// Each match adds a square of one unit, so matches at (3, 5) and (7, 6) give a rectangle at (3,
// 5), 5 wide and 2 high. Without a match the result is a default Rect.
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
    // The node is painted on a transparent layer of its own first, so that the colour transform
    // touches only the node and the blend sees it as one finished picture.
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    Painter(1, 1).paint(flatten(node, options.matrix, layer.rect(), options.solid), layer,
                        std::array{layer.rect()}, Qt::transparent);
    if (options.colorTransform != ColorTransform{}) transformColors(layer, options.colorTransform);

    QPainter painter(&image);
    if (options.blend == Blend::Difference) painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawImage(0, 0, layer);
    // The painter must let go of the image before the image is moved away.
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
