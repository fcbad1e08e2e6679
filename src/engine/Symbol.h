#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TextField.h"

namespace engine {

class Timeline;

/// Something that can be placed: each placing makes a fresh node. Pictures and timelines convert to it.
class Symbol {
public:
    using Factory = std::function<std::shared_ptr<Node>()>;

    explicit Symbol(Factory factory) : factory_(std::move(factory)) {}
    Symbol(Art art);
    Symbol(Timeline timeline);

    std::shared_ptr<Node> create() const { return factory_(); }

private:
    Factory factory_;
};

/// A node of a class of its own, made from copies of these arguments.
template <class T, class... Args>
Symbol make(Args... args) {
    return Symbol([=]() -> std::shared_ptr<Node> { return std::make_shared<T>(args...); });
}

/// Described only when first placed, which keeps big stages out of the start-up time.
Symbol onDemand(std::function<Symbol()> describe);

/// Unseen areas; those given by size are centred on the origin.
Symbol zone(const Rect& rect);
Symbol zone(double width, double height);
Symbol roundZone(double width, double height);

/// A plain sheet of colour, for dimming what lies beneath.
Symbol sheet(const Rect& rect, Color color, double alpha = 1);

Symbol textField(double width, double height, TextFormat format, std::string text = {});

/// A one-frame clip of these, bottom first.
Symbol group(std::vector<Symbol> members);

/// A clip that shows one look on each frame and rests on the first.
Symbol looks(std::string type, std::vector<Symbol> frames);

/// An empty group; as one of `looks`, an empty frame.
Symbol nothing();

}  // namespace engine
