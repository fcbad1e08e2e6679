#pragma once

#include <QTextDocument>

#include "engine/TextField.h"

namespace engine {

/// A field's text, laid out without the gutter.
class TextField::Layout final : public QTextDocument {
public:
    Layout();

    void setBaseFormat(const TextFormat& format);
    /// Places are UTF-16 positions.
    void apply(const TextFormat& format, int begin, int end);
    void applyToLinks(const TextFormat& format);
    void dropPictures();
    void arrange(double width, bool wrap);

    int positionOf(std::size_t byteOffset) const;
    double widestLine() const;
    /// Around the letters of every line.
    Rect linesBox() const;
    bool drawsEveryCharacter() const;
    Rect characterBox(int position) const;

private:
    /// Text from outside must not make the game read files or addresses.
    QVariant loadResource(int, const QUrl&) override { return {}; }

    template <class Test>
    std::vector<std::pair<int, int>> rangesWhere(Test test) const;
};

}  // namespace engine
