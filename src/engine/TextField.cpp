/*
 * Shows formatted text in a box, with the text itself held by a layout and the box, wrapping and
 * base format held here. Setters that alter what is shown end in `changed()`, those of width and
 * wrapping by way of `arrange`. The layout does not count the gutter, so points and boxes are
 * shifted by it on their way in and out.
 */
#include "engine/TextField.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <limits>

#include "engine/private/Canvas.h"
#include "engine/private/Qt.h"
#include "engine/private/TextLayout.h"

namespace engine {
namespace {

// Members that the change leaves unset come from the base: size 12 and not bold, changed by bold
// alone, gives size 12 and bold.
TextFormat merged(const TextFormat& base, const TextFormat& change) {
    const auto pick = [&](auto member) { return change.*member ? change.*member : base.*member; };
    return {pick(&TextFormat::font), pick(&TextFormat::size),      pick(&TextFormat::color),
            pick(&TextFormat::bold), pick(&TextFormat::underline), pick(&TextFormat::align)};
}

// Negative lengths and NaN both fail the comparison and become 0, and 5e6 becomes 1e6.
double saneLength(double length) {
    return length > 0 ? std::min(length, 1e6) : 0;
}

}  // namespace

TextField::TextField(double width, double height, const TextFormat& format)
    : width_(saneLength(width)),
      height_(saneLength(height)),
      format_(merged({"_sans", 12, 0x000000, false, false, Align::Left}, format)),
      layout_(std::make_unique<Layout>()) {
    layout_->setBaseFormat(format_);
    arrange();
}

TextField::~TextField() = default;

std::string TextField::text() const {
    return layout_->toPlainText().toStdString();
}

void TextField::setText(std::string_view text) {
    layout_->clear();
    layout_->setPlainText(toQt(text));
    changed();
}

void TextField::setHtml(std::string_view html) {
    // Layout is held back until the pictures are out and the links have their look, so that it is
    // not done for states in between.
    layout_->setLayoutEnabled(false);
    layout_->setHtml(toQt(html));
    layout_->dropPictures();
    layout_->applyToLinks(linkFormat_);
    layout_->setLayoutEnabled(true);
    changed();
}

void TextField::setLinkFormat(const TextFormat& format) {
    linkFormat_ = format;
}

void TextField::setFormat(const TextFormat& format) {
    format_ = merged(format_, format);
    layout_->setBaseFormat(format_);
    // Applies only the members named, not the merged format, so a new color leaves a bold word
    // bold.
    layout_->apply(format, 0, std::numeric_limits<int>::max());
    changed();
}

// The base format stays as it was; only the characters in this range change.
void TextField::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    layout_->apply(format, layout_->positionOf(begin), layout_->positionOf(end));
    changed();
}

void TextField::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    arrange();
}

void TextField::setWidth(double width) {
    width_ = saneLength(width);
    arrange();
}

void TextField::setHeight(double height) {
    height_ = saneLength(height);
    // Height has no part in breaking lines, so nothing needs arranging.
    changed();
}

void TextField::arrange() {
    // The gutter is taken off on both sides: a box 100 wide leaves 96 for the text.
    layout_->arrange(width_ - 2 * gutter, wordWrap_);
    changed();
}

double TextField::textWidth() const {
    return layout_->widestLine();
}

double TextField::textHeight() const {
    return layout_->isEmpty() ? 0 : layout_->size().height();
}

Rect TextField::characterBox(std::size_t offset) const {
    const Rect box = layout_->characterBox(layout_->positionOf(offset));
    return box == Rect{} ? box : Rect{box.x + gutter, box.y + gutter, box.width, box.height};
}

std::string TextField::linkAt(Point local) const {
    return layout_->documentLayout()->anchorAt(toQt(local - Point{gutter, gutter})).toStdString();
}

bool TextField::drawsEveryCharacter() const {
    return layout_->drawsEveryCharacter();
}

Rect TextField::reach() const {
    // The accents on capitals rise above the first line.
    const double headroom = std::max(*format_.size, 0.0) / 5;
    return {0, -headroom, width_, height_ + headroom};
}

Rect TextField::filled() const {
    const Rect letters = layout_->linesBox();
    return Rect{letters.x + gutter, letters.y + gutter, letters.width, letters.height}.intersected(reach());
}

void TextField::paint(Canvas& canvas) const {
    QPainter& painter = canvas.painter();
    // Clipped before the shift, because `reach` is in the box's coordinates. Intersecting keeps
    // any clip the painter already has.
    painter.setClipRect(toQt(reach()), Qt::IntersectClip);
    painter.translate(gutter, gutter);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, toQt(*format_.color, 1));
    // Read after the shift, so that it is in the text's own coordinates, as the layout expects.
    context.clip = painter.clipBoundingRect();
    layout_->documentLayout()->draw(&painter, context);
}

}  // namespace engine
