#include "engine/private/Effects.h"

#include <array>
#include <climits>
#include <span>
#include <vector>

#include "engine/private/Jobs.h"
#include "engine/private/Qt.h"

namespace engine {
namespace {

/// Fewer pixels than this glow before other threads would have woken.
constexpr double glowedAlone = 20000;
/// A band reads some rows beyond itself.
constexpr double fewestGlowPixels = 8000;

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

/// Blurs the rows into `turned` with the axes swapped, so that two calls blur both ways.
void blurAndTurn(const std::vector<int>& values, std::vector<int>& turned, int width, int height, int reach) {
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
}

/// Adds the glow to the rows from `top` to `bottom`. Of the image's `alphas` it reads only as many rows
/// beyond them as the blur reaches, so bands of the image give what the whole would.
void addGlowToRows(QImage& image, const std::vector<int>& alphas, const Glow& glow, int reach, int top,
                   int bottom) {
    const int width = image.width();
    const int from = std::max(top - 2 * reach, 0);
    const int rows = std::min(bottom + 2 * reach, image.height()) - from;
    const auto pixels = pixelsOf(image).subspan(std::size_t(from) * width, std::size_t(rows) * width);
    const auto first = alphas.begin() + std::ptrdiff_t(from) * width;
    std::vector<int> halo(first, first + std::ptrdiff_t(rows) * width);
    std::vector<int> turned(pixels.size());
    for (int pass = 0; pass < 2; ++pass) {
        blurAndTurn(halo, turned, width, rows, reach);
        blurAndTurn(turned, halo, rows, width, reach);
    }
    const auto strength = channelTable(glow.strength, 0);
    for (std::size_t i = std::size_t(top - from) * width; i < std::size_t(bottom - from) * width; ++i) {
        const auto showing = static_cast<QRgb>(strength[halo[i]] * (255 - qAlpha(pixels[i])) / 255);
        pixels[i] += qPremultiply(showing << 24 | (glow.color & 0xFFFFFF));
    }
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
    const double pixels = double(image.width()) * image.height();
    const bool alone = pixels < glowedAlone;
    const int bandPixels = alone ? INT_MAX : bandPixelsFor(pixels, fewestGlowPixels);
    // Taken first: a band reads rows of the next one, which may have its glow already.
    std::vector<int> alphas(pixelsOf(image).size());
    std::ranges::transform(pixelsOf(image), alphas.begin(), [](QRgb pixel) { return qAlpha(pixel); });
    Jobs jobs;
    for (const QRect& band : bandsOf(image.rect(), bandPixels)) {
        jobs.emplace_back(
            [&, band] { addGlowToRows(image, alphas, glow, radius / 2, band.top(), band.bottom() + 1); });
    }
    alone ? runHere(jobs) : runSideBySide(jobs);
}

}  // namespace engine
