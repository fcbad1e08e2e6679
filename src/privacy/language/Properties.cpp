#include "privacy/language/Properties.h"

#include <algorithm>
#include <cmath>

#include "engine/Clip.h"

namespace privacy {

using namespace engine;

namespace {

constexpr double farthest = 10000;
constexpr double largestScale = 50;
constexpr double largestText = 300;
constexpr int longestPath = 5;

double within(const Value& value, double low, double high) {
    const double number = value.number();
    return std::isnan(number) ? 0 : std::clamp(number, low, high);
}

struct DisplayProperty {
    const char* name;
    double (Node::*get)() const;
    void (*set)(Node&, const Value&);
};

constexpr DisplayProperty displayProperties[] = {
    {"x", &Node::x, [](Node& node, const Value& to) { node.setX(asPlace(to)); }},
    {"y", &Node::y, [](Node& node, const Value& to) { node.setY(asPlace(to)); }},
    {"scaleX", &Node::scaleX, [](Node& node, const Value& to) { node.setScale(asScale(to), node.scaleY()); }},
    {"scaleY", &Node::scaleY, [](Node& node, const Value& to) { node.setScale(node.scaleX(), asScale(to)); }},
    {"width", &Node::width, [](Node& node, const Value& to) { node.setWidth(asLength(to)); }},
    {"height", &Node::height, [](Node& node, const Value& to) { node.setHeight(asLength(to)); }},
    {"alpha", &Node::alpha, [](Node& node, const Value& to) { node.setAlpha(within(to, 0, 1)); }},
};

}  // namespace

Properties::Properties(Node& node) : node_(node) {
    for (const DisplayProperty& property : displayProperties) {
        list(property.name, std::bind_front(property.get, &node), [&](const Value& to) {
            property.set(node, to);
            // Stretching something tiny to a size can give any scale.
            node.setScale(asScale(node.scaleX()), asScale(node.scaleY()));
        });
    }
    list("visible", node.visible);
    if (auto* field = dynamic_cast<TextField*>(&node)) {
        list(
            "text", [=] { return field->text(); }, [=](const Value& to) { field->setText(asText(to)); });
        list("wordWrap", {}, [=](const Value& to) { field->setWordWrap(to.truth()); });
    }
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
    if (!clip) return false;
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

double asPlace(const Value& value) {
    return within(value, -farthest, farthest);
}

double asLength(const Value& value) {
    return within(value, 0, farthest);
}

double asScale(const Value& value) {
    return within(value, -largestScale, largestScale);
}

int asTextSize(const Value& value) {
    return static_cast<int>(within(value, 0, largestText));
}

Color asColor(const Value& value) {
    return static_cast<Color>(value.integer()) & 0xFFFFFF;
}

std::string asText(const Value& value) {
    return value.null() ? "" : value.text();
}

}  // namespace privacy
