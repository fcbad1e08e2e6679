#pragma once

#include "engine/Content.h"

namespace engine {

enum class Align { Left, Center, Right, Justify };

/// Applying a format changes only what it names.
struct TextFormat {
    /// A family name. The game's own font stands in for "_sans" and for whatever is not installed.
    std::optional<std::string> font;
    /// In stage units. A size below 1 is kept, and drawn as 1.
    std::optional<double> size;
    std::optional<Color> color;
    std::optional<bool> bold;
    std::optional<bool> underline;
    std::optional<Align> align;
};

/// Text in a box whose top left corner is the origin. Texts are UTF-8 and places in them are byte offsets.
class TextField final : public Leaf {
public:
    /// The space between the box and its text.
    static constexpr double gutter = 2;

    TextField(double width, double height, const TextFormat& format = {});
    ~TextField() override;

    std::string text() const;
    /// Plain text, in the format of the whole field.
    void setText(std::string_view text);
    /// Paragraphs, headings, lists, emphasis, fonts and links. Loads no picture or file.
    void setHtml(std::string_view html);
    /// The look of the links of later HTML texts.
    void setLinkFormat(const TextFormat& format);

    /// The format of the whole field, with every member set.
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    void setFormat(const TextFormat& format, std::size_t begin, std::size_t end);

    /// Off at first: lines then break only at line feeds.
    void setWordWrap(bool wrap);
    /// These resize the box and leave the letters as they are.
    void setWidth(double width) override;
    void setHeight(double height) override;

    double textWidth() const;
    double textHeight() const;
    /// The box of the character that begins at this offset; empty beyond the text.
    Rect characterBox(std::size_t offset) const;
    /// The address of the link at this point; empty when there is none.
    std::string linkAt(Point local) const;
    /// False when a character has no letter in any of the fonts, and shows as an empty box.
    bool drawsEveryCharacter() const;

    Rect extent() const override { return {0, 0, width_, height_}; }
    Rect reach() const override;
    Rect filled() const override;
    void paint(Canvas& canvas) const override;
    /// Text lays itself out when first painted, and each thread would load the fonts again.
    bool paintsOnAnyThread() const override { return false; }

private:
    class Layout;

    void arrange();

    double width_;
    double height_;
    bool wordWrap_ = false;
    TextFormat format_;
    TextFormat linkFormat_;
    std::unique_ptr<Layout> layout_;
};

}  // namespace engine
