/*
 * Keeps the display tree consistent while children are added, reordered and removed. attach and
 * detach change the child lists and parent pointers; insert and remove add the news of joining or
 * leaving the stage. Removal, and insertion on the stage, go through Runtime::run, so that frame
 * scripts and the freeing of nodes wait until the change is complete.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/Clip.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

namespace engine {

Node::~Node() {
    // A child that someone else also owns outlives us, and must not look back.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->onStage_ = false;
    }
}

void Node::insert(std::shared_ptr<Node> child, std::size_t depth) {
    // A child that is already here only changes its depth and is not told of leaving or joining
    // the stage.
    if (child->parent_ == this) return child->setDepth(static_cast<int>(depth));
    const auto join = [&] {
        // The parameter still owns the child while it leaves its old parent.
        child->remove();
        attach(child, depth);
        child->setOnStage(onStage_);
    };
    // No frame script may run before the whole branch has been told that it is on the stage.
    onStage_ ? Runtime::current().run(join) : join();
}

void Node::remove() {
    if (!parent_) return;
    Runtime& game = Runtime::current();
    game.run([&] {
        // Listeners are told while the object can still find its parent; one of them may remove it first.
        setOnStage(false);
        // It has lost its place in the old parent's timeline, and must not carry it into a new
        // one.
        layer_.reset();
        if (parent_) game.freeLater(detach());
    });
}

// The last child is looked up afresh each round, because listeners may change the list during a
// removal.
void Node::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Node::attach(std::shared_ptr<Node> child, std::size_t depth) {
    // children_ is sorted by tier, which equal_range needs and the clamp below preserves: with
    // three Content children and one Dialog, a Content child wanted at depth 9 lands at index 3.
    const auto sameTier = std::ranges::equal_range(children_, child->tier_, {}, &Node::tier_);
    const auto wanted = children_.begin() + static_cast<std::ptrdiff_t>(std::min(depth, children_.size()));
    child->parent_ = this;
    children_.insert(std::clamp(wanted, sameTier.begin(), sameTier.end()), std::move(child));
}

// Needs a parent. The pointer is moved out before the erase, so the node lives on in the result.
std::shared_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + depth();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::setOnStage(bool onStage) {
    if (onStage_ == onStage) return;
    onStage_ = onStage;
    stageChanged();
    dispatch(onStage ? events::addedToStage : events::removedFromStage);
    // Walks a copy, since listeners may change the list, and skips children that have left
    // meanwhile. onStage_ is read again because a listener may have changed that too.
    for (const auto children = children_; const auto& child : children) {
        if (child->parent_ == this) child->setOnStage(onStage_);
    }
}

int Node::depth() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) -
                            siblings.begin());
}

void Node::setDepth(int depth) {
    // detach clears parent_, hence the local pointer.
    if (Node* parent = parent_) parent->attach(detach(), static_cast<std::size_t>(std::max(depth, 0)));
}

void Node::raise() {
    if (parent_) setDepth(static_cast<int>(parent_->children_.size()));
}

void Node::setTier(Tier tier) {
    tier_ = tier;
    // Until this puts the node back in, the list may be out of tier order; depth searches it
    // linearly and still finds the node.
    raise();
}

std::string Node::path() const {
    if (!parent_) return {};
    if (name.empty()) return parent_->path();
    // The root's own name is left out: "play" inside "menu" inside the root gives "menu.play".
    return parent_->parent_ ? parent_->path() + "." + name : name;
}

Node* Node::find(std::string_view path) const {
    const auto dot = path.find('.');
    const auto first = path.substr(0, dot);
    if (first.empty()) return nullptr;
    for (const auto& child : children_) {
        // Only the lowest child of that name is followed, even if a namesake further up has the
        // rest of the path.
        if (child->name == first) return dot == path.npos ? child.get() : child->find(path.substr(dot + 1));
    }
    return nullptr;
}

Clip& Node::clip(std::string_view path) const {
    return child<Clip>(path);
}

void Node::throwMissing(std::string_view wanted) const {
    const std::string problem = find(wanted) ? " has another kind of child named " : " has no child named ";
    throw std::out_of_range(type() + " \"" + path() + "\"" + problem + std::string(wanted));
}

}  // namespace engine
