/*
 * Wraps a QTextDocument that holds a field's text, styles it and measures the result. The base
 * format sets the document's defaults, and later formats are merged over ranges of characters.
 * Arranging sets the width and wrapping on which all measurements depend. Qt lays blocks out
 * lazily, so each measuring method asks for a block's bounding rectangle before it reads the
 * block's lines.
 */
#include "engine/private/TextLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

#include "engine/private/Qt.h"

namespace engine {
namespace {

// Rounds to whole pixels within 1 to 500: 12.5 gives 13, and 0.3 gives 1. A size that is not a
// number also gives 1.
int pixelSize(double size) {
    return size >= 1 ? static_cast<int>(std::lround(std::min(size, 500.0))) : 1;
}

// Naming the fallbacks spares a search through every installed font for each missing letter.
QStringList families(const std::string& wanted) {
    QStringList names{
        "Comfortaa",       "Noto Sans", "Noto Sans Arabic", "Noto Sans Thai", "Noto Sans Devanagari",
        "Noto Sans CJK SC"};
    // The wanted family goes first, so the others serve only for letters that it lacks. A name
    // with a leading underscore is passed over, which leaves just the fallbacks.
    if (!wanted.empty() && !wanted.starts_with('_')) names.prepend(toQt(wanted));
    return names;
}

// Sets only the properties that the format has, so that merging the result leaves the others as
// they were.
QTextCharFormat charFormat(const TextFormat& format) {
    QTextCharFormat result;
    if (format.font) result.setFontFamilies(families(*format.font));
    if (format.size) result.setProperty(QTextFormat::FontPixelSize, pixelSize(*format.size));
    if (format.color) result.setForeground(toQt(*format.color, 1));
    if (format.bold) result.setFontWeight(*format.bold ? QFont::Bold : QFont::Normal);
    if (format.underline) result.setFontUnderline(*format.underline);
    return result;
}

Qt::Alignment alignment(Align align) {
    constexpr Qt::AlignmentFlag flags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    // The enumerator's number is the index, so the flags must stay in the order of Align.
    // AlignAbsolute keeps left on the left in right-to-left text too.
    return flags[static_cast<int>(align)] | Qt::AlignAbsolute;
}

QTextCursor selection(QTextDocument& document, int begin, int end) {
    QTextCursor cursor(&document);
    // The character count includes the final paragraph separator, so the last valid position is
    // one less. For "abc" the count is 4, and an end of 10 becomes 3.
    cursor.setPosition(std::min(begin, document.characterCount() - 1));
    cursor.setPosition(std::min(end, document.characterCount() - 1), QTextCursor::KeepAnchor);
    return cursor;
}

}  // namespace

TextField::Layout::Layout() {
    setUndoRedoEnabled(false);
    setDocumentMargin(0);
}

// Font, size, bold, underline and align must all be set, since they are read unchecked.
void TextField::Layout::setBaseFormat(const TextFormat& format) {
    QFont font(families(*format.font));
    font.setPixelSize(pixelSize(*format.size));
    font.setBold(*format.bold);
    font.setUnderline(*format.underline);
    // Unhinted letters keep their widths at every scale of the screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    setDefaultFont(font);

    // Starting from the present option keeps the wrap mode that arrange() may have set.
    QTextOption option = defaultTextOption();
    option.setAlignment(alignment(*format.align));
    option.setUseDesignMetrics(true);
    setDefaultTextOption(option);
}

void TextField::Layout::apply(const TextFormat& format, int begin, int end) {
    QTextCursor cursor = selection(*this, begin, end);
    cursor.mergeCharFormat(charFormat(format));
    if (!format.align) return;
    QTextBlockFormat block;
    block.setAlignment(alignment(*format.align));
    // Alignment belongs to paragraphs, so each one that the range touches is aligned as a whole.
    cursor.mergeBlockFormat(block);
}

template <class Test>
std::vector<std::pair<int, int>> TextField::Layout::rangesWhere(Test test) const {
    // The ranges are gathered before anything is changed, because edits can split, join or remove
    // the fragments being walked.
    std::vector<std::pair<int, int>> ranges;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            if (test(fragment.charFormat()))
                ranges.emplace_back(fragment.position(), fragment.position() + fragment.length());
        }
    }
    return ranges;
}

void TextField::Layout::applyToLinks(const TextFormat& format) {
    for (const auto& [from, to] : rangesWhere([](const QTextCharFormat& f) { return f.isAnchor(); }))
        apply(format, from, to);
}

void TextField::Layout::dropPictures() {
    // Qt would fall back on reading a picture's path from the disk once it is laid out.
    const auto pictures = rangesWhere([](const QTextCharFormat& f) { return f.isImageFormat(); });
    // From back to front, so that a removal does not shift the ranges still to come. With pictures
    // at 2 and 5, removing the first would move the second to 4.
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
        selection(*this, picture->first, picture->second).removeSelectedText();
    }
}

void TextField::Layout::arrange(double width, bool wrap) {
    QTextOption option = defaultTextOption();
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    setDefaultTextOption(option);
    // Qt takes a width of -1 as no limit, so the width is kept at 1 or more.
    setTextWidth(std::max(width, 1.0));
}

int TextField::Layout::positionOf(std::size_t byteOffset) const {
    // Qt counts UTF-16 units, so the bytes before the offset are converted and measured: two bytes
    // of "é" count as 1, four bytes of an emoji as 2. An offset beyond the text's end makes substr
    // throw.
    return static_cast<int>(toQt(toPlainText().toStdString().substr(0, byteOffset)).size());
}

double TextField::Layout::widestLine() const {
    double widest = 0;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        documentLayout()->blockBoundingRect(block);  // lays the block out
        for (int line = 0; line < block.layout()->lineCount(); ++line) {
            // The natural width leaves out the unused rest of the line, so it can be less than the
            // width set.
            widest = std::max(widest, block.layout()->lineAt(line).naturalTextWidth());
        }
    }
    return widest;
}

Rect TextField::Layout::linesBox() const {
    Rect box;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        const QPointF corner = documentLayout()->blockBoundingRect(block).topLeft();
        for (int line = 0; line < block.layout()->lineCount(); ++line) {
            // Lines are placed relative to their block, so the block's corner is added to get
            // document coordinates.
            const QRectF letters = block.layout()->lineAt(line).naturalTextRect().translated(corner);
            box = box.united({letters.x(), letters.y(), letters.width(), letters.height()});
        }
    }
    return box;
}

bool TextField::Layout::drawsEveryCharacter() const {
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        documentLayout()->blockBoundingRect(block);  // lays the block out
        for (int line = 0; line < block.layout()->lineCount(); ++line) {
            for (const QGlyphRun& run : block.layout()->lineAt(line).glyphRuns()) {
                // A font's first glyph is the box that it draws for what it lacks.
                if (run.glyphIndexes().contains(0)) return false;
            }
        }
    }
    return true;
}

Rect TextField::Layout::characterBox(int position) const {
    // The final paragraph separator and anything beyond it have no box.
    if (position >= characterCount() - 1) return {};
    const QTextBlock block = findBlock(position);
    const QPointF corner = documentLayout()->blockBoundingRect(block).topLeft();
    const int offset = position - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const double from = line.cursorToX(offset);
    // The next cursor position skips a whole cluster, so a letter made of several units gets its
    // full width.
    const double to = line.cursorToX(block.layout()->nextCursorPosition(offset));
    // In right-to-left text the end lies left of the start: from 40 to 30 gives x 30 and width 10.
    return {corner.x() + std::min(from, to), corner.y() + line.y(), std::abs(to - from), line.height()};
}

}  // namespace engine
