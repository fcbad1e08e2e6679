#include "localization/Fitting.h"

#include <cmath>
#include <string>

#include "engine/Text.h"

namespace localization {
namespace {

using engine::TextField;

constexpr int maxTries = 100;
constexpr int fallbackSize = 29;
/// What the box must have to spare, in width and in height.
constexpr double slack = 5;
/// What a line must have to spare before it is broken.
constexpr double WIDTH_MARGIN = 0;

/// How much wider than tall the field is drawn; 1 while it is scaled to nothing or turned on its side.
double aspect(const TextField& field) {
    const engine::Matrix matrix = field.stageMatrix();
    return std::abs(matrix.d) < 1e-9 ? 1 : matrix.a / matrix.d;
}

double widthFactor(const TextField& field) {
    const long percent = std::lround(aspect(field) * 100);
    return percent == 75 || percent == 80 ? 1.1 : 1;
}

class Fitter {
public:
    Fitter(TextField& field, std::string_view text, int maxLine)
        : field_(field), text_(text), maxLine_(maxLine) {}

    /// Leaves the text in the field, and returns its size.
    int shrinkFrom(int size) {
        const int smallest = size - (maxTries - 1);
        for (; size >= smallest; --size) {
            if (fitsAt(size)) return size;
        }
        field_.setText(text_);
        return smallest;
    }

private:
    bool fitsAt(int size) {
        field_.setText(text_);
        field_.setFormat({.size = size, .bold = true});
        // Breaking lines is the costly step, and never makes a text less tall.
        if (tooTall() || claclLen() > maxLine_) return false;
        return !tooTall() && field_.textWidth() * _dSclX + slack <= width_;
    }

    bool tooTall() const { return field_.textHeight() + slack > height_; }
    bool lineOverflows() const { return std::trunc(field_.textWidth() * _dSclX) + WIDTH_MARGIN > width_; }

    /// Breaks the text into lines and counts them, up to one too many. A word that is wider than the field
    /// counts as too many.
    int claclLen() {
        if (!lineOverflows()) return 1;
        const int tooMany = maxLine_ + 1;
        if (maxLine_ == 1) return tooMany;
        std::string broken;
        int lines = 1;
        for (const std::string_view character : engine::codePoints(text_)) {
            broken += character;
            field_.setText(broken);
            if (!lineOverflows()) continue;
            const std::size_t space = broken.rfind(' ');
            if (++lines > maxLine_ || space == std::string::npos) return tooMany;
            broken[space] = '\n';
        }
        return lines;
    }

    TextField& field_;
    const std::string text_;
    const int maxLine_;
    const double width_ = std::trunc(field_.width());
    const double height_ = std::trunc(field_.height());
    const double _dSclX = widthFactor(field_);
};

}  // namespace

int startSize(const TextField& field, int size) {
    if (size == ownSize) return static_cast<int>(field.format().size.value_or(0));
    return size < 0 ? fallbackSize : size;
}

void fitText(TextField& field, std::string_view text, const Fit& fit) {
    const int size = Fitter(field, text, fit.maxLine).shrinkFrom(startSize(field, fit.size));
    if (fit.sizeAdditive != 0) field.setFormat({.size = size + fit.sizeAdditive});
    if (fit.centreY) field.setY(*fit.centreY - field.textHeight() * aspect(field) / 2 - TextField::gutter);
}

}  // namespace localization
