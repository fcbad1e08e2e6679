/*
 * Swaps and paints the artwork, keeping the stored box in step with it.
 */
#include "engine/Picture.h"

#include "engine/private/Canvas.h"

namespace engine {

Picture::Picture(Art art) : art_(std::move(art)), box_(art_.box()) {}

void Picture::setArt(Art art) {
    if (art == art_) return;
    // Read before art is moved from.
    box_ = art.box();
    art_ = std::move(art);
    changed();
}

void Picture::paint(Canvas& canvas) const {
    canvas.draw(art_);
}

}  // namespace engine
