#include "privacy/elements/HalText.h"

#include <cmath>

#include "engine/Text.h"
#include "privacy/elements/HalButton.h"

namespace privacy {

using namespace engine;

namespace {

Align asAlign(const Value& name) {
    if (name.text() == "center") return Align::Center;
    if (name.text() == "right") return Align::Right;
    return name.text() == "justify" ? Align::Justify : Align::Left;
}

}  // namespace

HalText::HalText() : tf(emplace<TextField>(100, 100, TextFormat{.size = 12, .color = 0})) {
    tf.name = "tf";
    childrenTakePointer = false;
    Properties& field = properties.listPart("tf", tf);
    properties.list(
        "textColor", [&] { return field.getNestedObj("textColor"); },
        [&](const Value& to) { field.setNestedObj("textColor", to); });
    properties.list(
        "text", [this] { return text_; }, [this](const Value& to) { setText(asText(to)); });
    properties.listSizeOf(tf);
    listFormat();
}

void HalText::listFormat() {
    properties.listNumber(
        "textSize", largestText, [this] { return format_.size.value_or(0); },
        [this](double to) { restyle({.size = std::trunc(to)}); });
    properties.list("font", {}, [this](const Value& to) { restyle({.font = asText(to)}); });
    properties.list("align", {}, [this](const Value& to) { restyle({.align = asAlign(to)}); });
    properties.list(
        "color", [this] { return format_.color ? Value(std::to_string(*format_.color)) : nullptr; },
        [this](const Value& to) { restyle({.color = asColor(to)}); });
}

void HalText::restyle(const TextFormat& change) {
    if (change.font) format_.font = change.font;
    if (change.size) format_.size = change.size;
    if (change.color) format_.color = change.color;
    if (change.align) format_.align = change.align;
    tf.setFormat(format_);
}

void HalText::setText(std::string_view text) {
    text_ = text;
    const auto [shown, link] = readLinkedText(text_);
    tf.setText(shown);
    tf.setFormat(format_);
    if (btn) btn->remove();
    if (!link) return;

    TextFormat look{.color = format_.color.value_or(0), .underline = link->underline};
    if (!link->color.missing()) look.color = asColor(link->color);
    if (link->size.number() <= largestText) look.size = link->size.integer();
    tf.setFormat(look, link->begin, link->end);
    const std::string words = shown.substr(link->begin, link->end - link->begin);
    if (!link->onPress.empty() && !words.empty()) armLink(*link, words);
}

void HalText::armLink(const LinkedText::Link& link, std::string_view words) {
    if (!btn) {
        btn = std::make_shared<HalButton>();
        btn->name = "btn";
        properties.listPart("btn", btn->properties);
    }
    btn->txt.setText("");
    btn->txt.setWidth(2);
    btn->txt.setHeight(2);
    btn->bg.setDefPic("BmpBgDark");
    btn->onPress = link.onPress;

    const std::size_t last = link.end - codePoints(words).back().size();
    const Rect box = tf.characterBox(link.begin).united(tf.characterBox(last));
    btn->setPosition(tf.position() + Point{box.x, box.y});
    btn->setWidth(box.width);
    btn->setHeight(box.height);
    btn->setAlpha(0);
    childrenTakePointer = true;
    add(btn);
}

void HalText::dispose() {
    if (btn) btn->dispose();
    HalEf::dispose();
}

}  // namespace privacy
