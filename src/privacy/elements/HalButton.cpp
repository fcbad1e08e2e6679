/*
 * Joins a picture and a text into one button and offers both to descriptions, whole as `bg` and
 * `txt` and through shortcuts such as `text` and `color`. The label is sized from the picture, so
 * the picture has to be set first.
 */
#include "privacy/elements/HalButton.h"

namespace privacy {

HalButton::HalButton() : bg(emplace<HalPicture>()), txt(emplace<HalText>()) {
    handCursor = true;
    bg.name = "bg";
    txt.name = "txt";
    bg.setDefPic("BmpBtnHoney");
    txt.restyle({.size = DFL_SIZE, .color = 0, .align = engine::Align::Center});
    txt.setText("Accept");
    txt.setWidth(0.9 * bg.width());
    txt.setHeight(DFL_SIZE + adt);
    txt.setPosition({(bg.width() - txt.width()) / 2, (bg.height() - txt.height()) / 2});

    properties.listPart("bg", bg.properties);
    properties.listPart("txt", txt.properties);
    // `adt` is read when the text size is set, so a description should give it before `textSize`.
    properties.listNumber(
        "adt", largestText, [this] { return adt; }, [this](double to) { adt = static_cast<int>(to); });
    properties.list("text", {}, [this](const Value& to) { txt.setText(asText(to)); });
    properties.listNumber("textSize", largestText, {},
                          [this](double to) { setTextSize(static_cast<int>(to)); });
    properties.list("textColor", {}, [this](const Value& to) { txt.restyle({.color = asColor(to)}); });
    properties.list("color", {}, [this](const Value& to) { bg.tint(to); });
}

void HalButton::setTextSize(int size) {
    const int labelHeight = size + adt;
    txt.restyle({.size = size});
    txt.setHeight(labelHeight);
    // Centres the label and then nudges it: with a picture 100 high, size 36 and `adt` 10, the
    // label is 46 high and y is 3 + (100 - 46 - 10) / 2 = 25.
    txt.setY(3 + (bg.height() - labelHeight - adt) / 2);
}

// Both parts are elements with press handlers of their own, so each is disposed before the button
// itself.
void HalButton::dispose() {
    txt.dispose();
    bg.dispose();
    HalEf::dispose();
}

}  // namespace privacy
