#include "engine/private/Effects.h"

#include <array>
#include <span>
#include <vector>

#include "engine/private/Qt.h"

namespace engine {
namespace {

std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.width() * image.height())};
}

std::array<int, 256> channelTable(double multiplier, double offset) {
    std::array<int, 256> table{};
    for (int value = 0; value < 256; ++value) {
        const double result = value * multiplier + offset + 0.5;
        table[value] = result > 0 ? static_cast<int>(std::min(result, 255.0)) : 0;
    }
    return table;
}

/// Blurs the rows and swaps the axes, so that two calls blur both ways.
std::vector<int> blurAndTurn(const std::vector<int>& values, int width, int height, int reach) {
    std::vector<int> turned(values.size());
    const int share = 0x10000 / (2 * reach + 1) + 1;
    for (int y = 0; y < height; ++y) {
        const int* row = &values[y * width];
        int sum = 0;
        for (int x = -reach; x < width; ++x) {
            if (x + reach < width) sum += row[x + reach];
            if (x - reach > 0) sum -= row[x - reach - 1];
            if (x >= 0) turned[x * height + y] = std::min(sum * share >> 16, 255);
        }
    }
    return turned;
}

}  // namespace

void applyMask(QImage& image, const QImage& stencil) {
    const auto* cover = reinterpret_cast<const QRgb*>(stencil.constBits());
    for (QRgb& pixel : pixelsOf(image)) {
        // Two channels at a time, each with a spare byte to grow into.
        const auto share = static_cast<QRgb>(qAlpha(*cover++) + 1);
        pixel = ((pixel & 0x00FF00FF) * share >> 8 & 0x00FF00FF) |
                ((pixel >> 8 & 0x00FF00FF) * share & 0xFF00FF00);
    }
}

void transformColors(QImage& image, const ColorTransform& transform) {
    const auto red = channelTable(transform.red, transform.redOffset);
    const auto green = channelTable(transform.green, transform.greenOffset);
    const auto blue = channelTable(transform.blue, transform.blueOffset);
    for (QRgb& pixel : pixelsOf(image)) {
        if (pixel == 0) continue;
        const QRgb plain = qUnpremultiply(pixel);
        pixel =
            qPremultiply(qRgba(red[qRed(plain)], green[qGreen(plain)], blue[qBlue(plain)], qAlpha(plain)));
    }
}

void addGlow(QImage& image, const Glow& glow, int radius) {
    const auto pixels = pixelsOf(image);
    std::vector<int> halo(pixels.size());
    std::ranges::transform(pixels, halo.begin(), [](QRgb pixel) { return qAlpha(pixel); });
    for (int pass = 0; pass < 2; ++pass) {
        halo = blurAndTurn(halo, image.width(), image.height(), radius / 2);
        halo = blurAndTurn(halo, image.height(), image.width(), radius / 2);
    }
    const auto strength = channelTable(glow.strength, 0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto showing = static_cast<QRgb>(strength[halo[i]] * (255 - qAlpha(pixels[i])) / 255);
        pixels[i] += qPremultiply(showing << 24 | (glow.color & 0xFFFFFF));
    }
}

}  // namespace engine
