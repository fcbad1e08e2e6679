#include "privacy/language/Properties.h"

#include <algorithm>
#include <cmath>

#include "engine/Clip.h"

namespace privacy {

using namespace engine;

namespace {

constexpr int longestPath = 5;

struct DisplayProperty {
    const char* name;
    double limit;
    double (Node::*get)() const;
    void (*set)(Node&, double);
};

constexpr DisplayProperty displayProperties[] = {
    {"x", largestLength, &Node::x, [](Node& node, double to) { node.setX(to); }},
    {"y", largestLength, &Node::y, [](Node& node, double to) { node.setY(to); }},
    {"scaleX", largestScale, &Node::scaleX, [](Node& node, double to) { node.setScale(to, node.scaleY()); }},
    {"scaleY", largestScale, &Node::scaleY, [](Node& node, double to) { node.setScale(node.scaleX(), to); }},
    {"rotation", largestLength, &Node::rotation, [](Node& node, double to) { node.setRotation(to); }},
    {"alpha", largestScale, &Node::alpha,
     [](Node& node, double to) { node.setAlpha(std::clamp(to, 0.0, 1.0)); }},
};

}  // namespace

Properties::Properties(Node& node) : node_(node) {
    for (const DisplayProperty& property : displayProperties) {
        listNumber(property.name, property.limit, std::bind_front(property.get, &node),
                   std::bind_front(property.set, std::ref(node)));
    }
    listSizeOf(node);
    list("visible", node.visible);
    list("buttonMode", node.handCursor);
    if (auto* field = dynamic_cast<TextField*>(&node)) listTextOf(*field);
}

void Properties::listTextOf(TextField& field) {
    list(
        "text", [&] { return field.text(); }, [&](const Value& to) { field.setText(asText(to)); });
    list(
        "textColor", [&] { return static_cast<int>(*field.format().color); },
        [&](const Value& to) { field.setFormat({.color = asColor(to)}); });
    list("wordWrap", {}, [&](const Value& to) { field.setWordWrap(to.truth()); });
}

void Properties::list(const std::string& name, Getter get, Setter set) {
    entries_[name] = {std::move(get), std::move(set)};
}

void Properties::list(const std::string& name, bool& field) {
    list(
        name, [&] { return field; }, [&](const Value& to) { field = to.truth(); });
}

void Properties::list(const std::string& name, int& field) {
    list(
        name, [&] { return field; }, [&](const Value& to) { field = to.integer(); });
}

void Properties::listNumber(const std::string& name, double limit, Getter get,
                            std::function<void(double)> set) {
    list(name, std::move(get), [limit, set = std::move(set)](const Value& to) {
        if (std::abs(to.number()) <= limit) set(to.number());
    });
}

void Properties::listSizeOf(const Node& part) {
    const auto resize = [this](void (Node::*set)(double), double length) {
        (node_.*set)(std::max(length, 0.0));
        // Stretching something tiny to a size can give any scale.
        node_.setScale(limited(node_.scaleX(), largestScale), limited(node_.scaleY(), largestScale));
    };
    listNumber(
        "width", largestLength, [&] { return part.width(); }, std::bind_front(resize, &Node::setWidth));
    listNumber(
        "height", largestLength, [&] { return part.height(); }, std::bind_front(resize, &Node::setHeight));
}

Properties& Properties::listPart(const std::string& name, Node& part) {
    listPart(name, ownParts_.emplace_back(part));
    return ownParts_.back();
}

void Properties::listArtwork(const std::string& name, Node& artwork) {
    Properties& part = listPart(name, artwork);
    for (const auto& child : artwork.children()) {
        if (!child->name.empty()) part.listArtwork(child->name, *child);
    }
}

bool Properties::setNestedObj(std::string_view path, const Value& value) {
    Properties* owner = walk(path);
    if (!owner) return false;
    if (owner != this && (path == "frameS" || path == "frameP"))
        return owner->showFrame(value, path == "frameP");
    const auto entry = owner->entries_.find(path);
    if (entry == owner->entries_.end() || !entry->second.set) return false;
    entry->second.set(value);
    return true;
}

Value Properties::getNestedObj(std::string_view path) {
    const Properties* owner = walk(path);
    if (!owner) return {};
    const auto entry = owner->entries_.find(path);
    return entry != owner->entries_.end() && entry->second.get ? entry->second.get() : Value();
}

Properties* Properties::walk(std::string_view& path) {
    if (std::ranges::count(path, '.') >= longestPath) return nullptr;
    Properties* reached = this;
    for (std::size_t dot; (dot = path.find('.')) != path.npos; path.remove_prefix(dot + 1)) {
        const auto part = reached->parts_.find(path.substr(0, dot));
        if (part == reached->parts_.end()) return nullptr;
        reached = part->second;
    }
    return reached;
}

bool Properties::showFrame(const Value& frame, bool play) {
    auto* clip = dynamic_cast<Clip*>(&node_);
    // To a description, a group is a clip of one frame.
    if (!clip) return !node_.content() && !std::isnan(frame.number());
    if (clip->hasLabel(frame.text())) {
        clip->gotoAndStop(frame.text());
    } else if (!std::isnan(frame.number())) {
        clip->gotoAndStop(frame.integer());
    } else {
        return false;
    }
    if (play) clip->play();
    return true;
}

double limited(double number, double limit) {
    return std::isnan(number) ? 0 : std::clamp(number, -limit, limit);
}

Color asColor(const Value& value) {
    return static_cast<Color>(value.integer()) & 0xFFFFFF;
}

std::string asText(const Value& value) {
    return value.null() ? "" : value.text();
}

}  // namespace privacy
