/*
 * Keeps an image of the stage and repaints just the rectangles in which two successive draw lists
 * differ. A paint flattens the stage into a draw list, compares it with the list of the paint
 * before, hands the differing rectangles to the painter, then stores the new list for the next
 * comparison. The same rectangles go back to the caller, who can pass them to copyTo to bring
 * another buffer up to date.
 */
#include "engine/Screen.h"

#include <cstring>
#include <unordered_map>

#include "engine/private/Encode.h"
#include "engine/private/Jobs.h"
#include "engine/private/Painter.h"

namespace engine {
namespace {

/// Fewer pixels than this are copied before other threads would have woken.
constexpr long copiedAlone = 200000;
constexpr int copiedInABand = 60000;

/// Joins what overlaps, so that no pixel is painted twice.
void addDamage(std::vector<QRect>& damage, QRect rect) {
    const auto overlapping = [&] {
        return std::ranges::find_if(damage, [&](const QRect& r) { return r.intersects(rect); });
    };
    // The search starts again after each merge, because the grown rectangle may reach others that
    // the smaller one missed. With 10x10 at (0,0) and 3x3 at (0,20) in the list, a 2x20 rectangle
    // at (5,5) touches only the first, but their union is 10x25 and takes in the second too.
    for (auto other = overlapping(); other != damage.end(); other = overlapping()) {
        rect |= *other;
        damage.erase(other);
    }
    damage.push_back(rect);
}

/// A glow spreads a change to its members over the whole group.
void spreadGlows(std::vector<QRect>& damage, const DrawList& items) {
    for (const DrawItem& item : items) {
        const auto touches = [&](const QRect& rect) { return rect.intersects(item.bounds); };
        if (item.look.glow && std::ranges::any_of(damage, touches)) addDamage(damage, item.bounds);
    }
}

std::vector<QRect> differences(const DrawList& before, const DrawList& after) {
    std::unordered_map<std::uint64_t, const DrawItem*> unmatched;
    for (const DrawItem& item : before) unmatched.emplace(item.id, &item);

    std::vector<QRect> damage;
    // Both pointers point into the one array of `before`, so comparing them compares drawing
    // order. From A, B, C to B, A, C, B matches first and A then lies below `highest`, so A is
    // damaged while C still matches.
    const DrawItem* highest = before.data();
    for (const DrawItem& item : after) {
        const auto old = unmatched.find(item.id);
        // An item that used to lie under one that it now follows has changed places with it.
        const bool same = old != unmatched.end() && old->second >= highest &&
                          old->second->look == item.look &&
                          (old->second->bounds == item.bounds || (!item.content && !item.look.glow));
        if (!same) {
            addDamage(damage, item.bounds);
            continue;
        }
        highest = old->second;
        unmatched.erase(old);
    }
    // What is still unmatched has vanished or changed. Its old bounds need paint as well as the
    // new ones, or a moved item would leave its former image behind.
    for (const DrawItem& item : before) {
        if (unmatched.contains(item.id)) addDamage(damage, item.bounds);
    }
    spreadGlows(damage, after);
    return damage;
}

}  // namespace

struct Screen::State {
    QImage image;
    Matrix stretch;
    Painter painter;
    std::optional<DrawList> painted;
};

Screen::Screen(int width, int height) {
    const Matrix stretch = Matrix::scaling(width / stageWidth, height / stageHeight);
    QImage image = newImage({width, height}, Pages::own);
    image.reinterpretAsFormat(QImage::Format_RGB32);
    state_.reset(new State{std::move(image), stretch, {stretch.a, stretch.d}});
}

Screen::~Screen() = default;

std::vector<PixelRect> Screen::paint(const Node& stage) {
    auto& [image, stretch, painter, painted] = *state_;
    DrawList items = flatten(stage, stretch, image.rect());
    const std::vector<QRect> damage = painted ? differences(*painted, items) : std::vector{image.rect()};
    painter.paint(items, image, damage, Qt::white);

    std::vector<PixelRect> repainted;
    for (const QRect& rect : damage) repainted.push_back({rect.x(), rect.y(), rect.width(), rect.height()});
    // Stored only after the comparison and the painting, since the list must describe what the
    // image now shows.
    painted = std::move(items);
    return repainted;
}

int Screen::width() const {
    return state_->image.width();
}

int Screen::height() const {
    return state_->image.height();
}

const std::uint32_t* Screen::pixels() const {
    return reinterpret_cast<const std::uint32_t*>(state_->image.constBits());
}

void Screen::copyTo(std::uint32_t* target, std::ptrdiff_t rowLength, std::span<const PixelRect> parts) const {
    const QImage& image = state_->image;
    Jobs jobs;
    long pixels = 0;
    for (const auto& [x, y, width, height] : parts) {
        const QRect part = QRect(x, y, width, height) & image.rect();
        for (const QRect& band : bandsOf(part, copiedInABand)) {
            // The jobs refer to the image and to the caller's buffer, so both must outlive them.
            jobs.emplace_back([&image, target, rowLength, band] {
                for (int row = band.top(); row <= band.bottom(); ++row) {
                    const auto* from = reinterpret_cast<const std::uint32_t*>(image.constScanLine(row));
                    // Offsets count pixels, not bytes: with a row length of 1000, row 2 and x 5
                    // give pixel 2005.
                    std::memcpy(target + row * rowLength + band.x(), from + band.x(),
                                band.width() * sizeof(std::uint32_t));
                }
            });
        }
        pixels += static_cast<long>(part.width()) * part.height();
    }
    pixels < copiedAlone ? runHere(jobs) : runSideBySide(jobs);
}

std::string Screen::toPng() const {
    constexpr int lightCompression = 80;
    return encode(state_->image, "PNG", lightCompression);
}

}  // namespace engine
