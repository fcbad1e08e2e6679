/*
 * Wraps pictures, areas, texts and timelines in factories that make a new node at each placing.
 * Groups and looks are first written as a timeline, which then converts to a symbol.
 */
#include "engine/Symbol.h"

#include "engine/Clip.h"
#include "engine/Drawing.h"
#include "engine/Picture.h"
#include "engine/Zone.h"

namespace engine {

Symbol::Symbol(Art art) : Symbol(make<Picture>(std::move(art))) {}

// The timeline is moved behind a shared pointer to const, so all clips made from this symbol read
// the same one.
Symbol::Symbol(Timeline timeline)
    : Symbol(make<Clip>(std::make_shared<const Timeline>(std::move(timeline)))) {}

Symbol onDemand(std::function<Symbol()> describe) {
    // Copies of the symbol copy this lambda but share `described`, so the description made at the
    // first placing serves them all.
    return Symbol([describe = std::move(describe), described = std::make_shared<std::optional<Symbol>>()] {
        if (!*described) *described = describe();
        return (*described)->create();
    });
}

Symbol zone(const Rect& rect) {
    return make<Zone>(rect);
}

Symbol zone(double width, double height) {
    return zone(Rect::around({}, width, height));
}

Symbol roundZone(double width, double height) {
    return make<Zone>(Rect::around({}, width, height), Zone::Form::Ellipse);
}

Symbol sheet(const Rect& rect, Color color, double alpha) {
    return Symbol([=] {
        auto drawing = std::make_shared<Drawing>();
        drawing->addRect(rect, color, alpha);
        return drawing;
    });
}

Symbol textField(double width, double height, TextFormat format, std::string text) {
    return Symbol([=] {
        auto field = std::make_shared<TextField>(width, height, format);
        field->setText(text);
        return field;
    });
}

Symbol group(std::vector<Symbol> members) {
    Timeline timeline("Group");
    for (Symbol& member : members) timeline.add(std::move(member));
    return timeline;
}

Symbol looks(std::string type, std::vector<Symbol> frames) {
    Timeline timeline(std::move(type), static_cast<int>(frames.size()));
    // Three looks lie on frames 1, 2 and 3 in the order given. An empty list still makes a clip of
    // one frame, the least a timeline allows.
    for (int frame = 1; Symbol & look : frames) timeline.add(std::move(look)).frame(frame++);
    timeline.stop(1);
    return timeline;
}

Symbol nothing() {
    return make<Node>();
}

}  // namespace engine
