#pragma once

#include <QImage>
#include <algorithm>
#include <map>
#include <utility>

namespace engine {

/// Pixels that are ready to be copied.
struct Sprite {
    QImage image;
    /// Of the top left pixel, from the origin of whatever it shows.
    QPoint corner;

    QRect rect() const { return {corner, image.size()}; }
};

/// Where an image's pixels live. Large images always get huge pages of their own.
enum class Pages {
    /// The heap's, which keeps them when the image goes, ready for the next of about its size.
    shared,
    /// Unless the image is small, pages of its own, which go back to the system with it. For images that
    /// are kept a while, such as a scene's rasters: the next scene's would seldom fit their holes.
    own,
};

// Both are premultiplied; the pixels of the first are undefined.
QImage newImage(QSize size, Pages pages);
QImage clearImage(QSize size);
/// Gives the pages that the heap holds unused back to the system.
void returnFreePages();

/// Keeps sprites within a budget by letting go of those that have been idle longest, but never of one that
/// the present frame has asked for.
template <class Key>
class SpriteCache {
public:
    SpriteCache(double bytes, Pages pages) : budget_(static_cast<qsizetype>(bytes)), pages_(pages) {}

    void beginFrame() { ++frame_; }

    Sprite* find(const Key& key) {
        const auto entry = entries_.find(key);
        if (entry == entries_.end()) return nullptr;
        entry->second.lastUse = frame_;
        return &entry->second.sprite;
    }

    /// How many bytes of sprites were let go since the last call.
    qsizetype takeLetGo() { return std::exchange(letGo_, 0); }

    /// The new sprite's pixels are undefined. Room is made first, so that memory is reused.
    Sprite& add(const Key& key, const QRect& rect) {
        bytes_ += qsizetype{4} * rect.width() * rect.height();
        trim();
        const Sprite sprite{newImage(rect.size(), pages_), rect.topLeft()};
        return entries_.emplace(key, Entry{sprite, frame_}).first->second.sprite;
    }

private:
    struct Entry {
        Sprite sprite;
        long lastUse;
    };

    void trim() {
        while (bytes_ > budget_ && !entries_.empty()) {
            const auto oldest =
                std::ranges::min_element(entries_, {}, [](const auto& e) { return e.second.lastUse; });
            if (oldest->second.lastUse == frame_) return;
            bytes_ -= oldest->second.sprite.image.sizeInBytes();
            letGo_ += oldest->second.sprite.image.sizeInBytes();
            entries_.erase(oldest);
        }
    }

    std::map<Key, Entry> entries_;
    qsizetype budget_;
    Pages pages_;
    qsizetype bytes_ = 0;
    qsizetype letGo_ = 0;
    long frame_ = 0;
};

}  // namespace engine
