/*
 * Finds the node under the pointer and turns pointer input into events that climb from their
 * target through its parents. The chain of nodes is taken before its first handler runs and holds
 * weak references, so handlers may remove or destroy nodes on the way. The chain of a press is
 * kept until the release, where both decide who gets the click. The chain last hovered over is
 * kept to tell which nodes the pointer has left.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <utility>

#include "engine/Content.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

/// What lies under the pointer in a branch. Paint without a target goes to the ancestor that takes it.
struct Hit {
    bool paint = false;
    Node* target = nullptr;
};

bool standsAlone(const Node& leaf) {
    constexpr std::string_view pointerEvents[] = {events::press, events::release, events::click,
                                                  events::move,  events::over,    events::out};
    return !leaf.name.empty() ||
           std::ranges::any_of(pointerEvents, [&](std::string_view type) { return leaf.listens(type); });
}

// Searches from the top down, so later children come first. A branch that is not told apart can
// report only paint, and the nearest ancestor that takes the pointer becomes the target.
Hit hitIn(Node& node, Point inParent, bool tellApart) {
    if (!node.visible || (!node.takesPointer && !node.childrenTakePointer)) return {};
    const Point local = node.pose().matrix().inverted().map(inParent);
    if (!node.admits(local)) return {};

    Node* const self = tellApart ? &node : nullptr;
    const auto& children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Hit hit = hitIn(**child, local, tellApart && node.childrenTakePointer);
        if (hit.target) return hit;
        // When this node takes no pointer itself, paint without a target is passed over and the
        // siblings beneath get their turn.
        if (hit.paint && node.takesPointer) return {true, self};
    }
    if (!node.takesPointer || !node.content() || !node.content()->hasPaintAt(local)) return {};
    // As a part of something larger, such as a button, a text field is only as wide as its words.
    if (!tellApart && !node.content()->filled().contains(local)) return {};
    // An unnamed picture without pointer listeners inside a button reports just paint, so the
    // button is hit instead.
    return {true, standsAlone(node) ? self : nullptr};
}

std::vector<Weak<Node>> chainFrom(Node& target) {
    std::vector<Weak<Node>> chain;
    for (Node* node = &target; node; node = node->parent()) chain.emplace_back(node);
    return chain;
}

void deliver(std::string_view type, const std::vector<Weak<Node>>& chain, Point position) {
    Event event{.type = type, .position = position};
    for (const auto& node : chain) {
        if (!node) continue;
        if (!event.target) event.target = node.get();
        event.currentTarget = node.get();
        node->dispatch(event);
    }
}

}  // namespace

Stage::Stage() {
    onStage_ = true;
}

void Stage::startDrag(Node& node) {
    carried_ = &node;
    follow(pointer_);
}

// A node taken off the stage is not carried, but the drag is kept and goes on if the node returns.
Node* Stage::carried() const {
    return carried_ && carried_->onStage() ? carried_.get() : nullptr;
}

void Stage::follow(Point point) {
    pointer_ = point;
    if (Node* node = carried()) node->setPosition(node->parent()->fromStage(point));
}

Node& Stage::targetAt(Point point) {
    const Hit hit = hitIn(*this, point, true);
    return hit.target ? *hit.target : *this;
}

bool Stage::wantsHandCursor() const {
    return std::ranges::any_of(hovered_, [](const auto& node) { return node && node->handCursor; });
}

void Stage::move(Point point) {
    if (observer) observer(events::move, point);
    lastMove_ = point;
    // The pointer must be updated before hover, which looks for its target there. Out and over
    // events thus come before the move.
    follow(point);
    hover();
    bubble(events::move, targetAt(point));
}

void Stage::press(Point point) {
    abandonPress();
    arriveAt(point);
    if (observer) observer(events::press, point);
    down_ = true;
    Node& target = targetAt(point);
    pressed_ = chainFrom(target);
    bubble(events::press, target);
}

void Stage::release(Point point) {
    arriveAt(point);
    if (observer) observer(events::release, point);
    down_ = false;
    // Emptied before any handler runs, and both chains are taken before the release is delivered,
    // as its handlers may change the tree. Without a press the chain is empty and there is no
    // click.
    const Chain pressed = std::exchange(pressed_, {});
    const Chain released = chainFrom(targetAt(point));
    Runtime::current().run([&] { deliver(events::release, released, point); });

    // A small finger slips between the parts of one button, so the click goes to what holds both ends.
    const auto common = std::ranges::find_first_of(released, pressed, [](const auto& a, const auto& b) {
        return a && a->onStage() && a.get() == b.get();
    });
    if (common != released.end()) bubble(events::click, **common);
}

void Stage::abandonPress() {
    if (!std::exchange(down_, false)) return;
    pressed_.clear();
    bubble(events::release, *this);
}

void Stage::arriveAt(Point point) {
    // Even at an unmoved pointer the tree may have changed, so hover looks again. Before the first
    // move `lastMove_` is empty and equals no point.
    lastMove_ == point ? hover() : move(point);
}

void Stage::hover() {
    Node& target = targetAt(pointer_);
    if (!hovered_.empty() && hovered_.front().get() == &target) return;
    // Replaced before the handlers run, so that input they cause meets the new state. The whole
    // old chain gets the out event, even ancestors that get the over event right after.
    const Chain left = std::exchange(hovered_, chainFrom(target));
    Runtime::current().run([&] {
        deliver(events::out, left, pointer_);
        bubble(events::over, target);
    });
}

void Stage::bubble(std::string_view type, Node& target) {
    Runtime::current().run([&] { deliver(type, chainFrom(target), pointer_); });
}

}  // namespace engine
