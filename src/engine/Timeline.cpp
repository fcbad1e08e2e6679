/*
 * Describes clips as data: a timeline holds placements, labels and scripts, and a placement holds
 * a symbol with its frames and keyframes. Calls that set a pose or crop change the latest
 * keyframe, so `key` comes before the values meant for it. `keyAt` later works out what holds at a
 * given frame, between keyframes too.
 */
#include "engine/Timeline.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Clip.h"

namespace engine {

Placement::Placement(std::string name, Symbol symbol, int first, int last)
    : name_(std::move(name)),
      symbol_(std::move(symbol)),
      first_(first),
      last_(last),
      keys_{{first, Ease::Linear, {}, {}}} {}

Placement& Placement::frames(int first, int last) {
    // The first keyframe moves along with the range. Later keyframes are not compared with it, so
    // this belongs before any call of `key`.
    first_ = keys_.front().frame = first;
    last_ = last;
    return *this;
}

Placement& Placement::key(int frame, Ease ease) {
    // Keeps the keyframes sorted for the binary search in `keyAt`. Two on the same frame are
    // allowed and make a jump: frame 9 still heads for the first one at 10, and frame 10 shows the
    // second.
    if (frame < keys_.back().frame) {
        throw std::logic_error("keyframe " + std::to_string(frame) + " of \"" + name_ +
                               "\" follows keyframe " + std::to_string(keys_.back().frame));
    }
    // A new keyframe begins as a copy of the one before, so whatever is not set again stays as it
    // was.
    keys_.push_back({frame, ease, keys_.back().pose, keys_.back().crop});
    return *this;
}

Placement& Placement::at(double x, double y) {
    keys_.back().pose.x = x;
    keys_.back().pose.y = y;
    return *this;
}

// Right after `key` the copied position is the starting point: from (10, 5), moving by (3, 0)
// gives (13, 5).
Placement& Placement::by(double dx, double dy) {
    return at(keys_.back().pose.x + dx, keys_.back().pose.y + dy);
}

Placement& Placement::scale(double x, double y) {
    keys_.back().pose.scaleX = x;
    keys_.back().pose.scaleY = y;
    return *this;
}

Placement& Placement::rotate(double degrees) {
    keys_.back().pose.rotation = degrees;
    return *this;
}

Placement& Placement::alpha(double alpha) {
    keys_.back().pose.alpha = alpha;
    return *this;
}

Placement& Placement::pose(const Pose& pose) {
    keys_.back().pose = pose;
    return *this;
}

Placement& Placement::crop(const Rect& rect) {
    keys_.back().crop = rect;
    return *this;
}

Placement& Placement::hidden() {
    return setUp([](Node& node) { node.visible = false; });
}

Placement& Placement::passive() {
    return setUp(&Node::ignorePointer);
}

Placement& Placement::tier(Tier tier) {
    return setUp([tier](Node& node) { node.setTier(tier); });
}

Placement& Placement::mask(Art art) {
    return setUp([art](Node& node) { node.mask = art; });
}

Placement& Placement::showing(int frame) {
    // The cast throws std::bad_cast when the symbol's node is not a clip.
    return setUp([frame](Node& node) { dynamic_cast<Clip&>(node).gotoAndStop(frame); });
}

Placement& Placement::inStep(int start) {
    stepStart_ = start;
    return *this;
}

// Only collects the action; `create` does not run it.
Placement& Placement::setUp(std::function<void(Node&)> action) {
    setUps_.push_back(std::move(action));
    return *this;
}

Placement::Key Placement::keyAt(int frame) const {
    // Finds the first keyframe after this frame. Before the first keyframe the first one holds,
    // and after the last one the last.
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    if (next == keys_.begin()) return keys_.front();
    Key now = *std::prev(next);
    if (next == keys_.end()) return now;

    // Frame 6 between keyframes 1 and 11 gives 5 / 10 = 0.5, which the ease of the coming keyframe
    // then shapes. The divisor is never 0, as the next keyframe lies after this frame and the
    // current one does not.
    const double t = eased(next->ease, static_cast<double>(frame - now.frame) / (next->frame - now.frame));
    now.pose = between(now.pose, next->pose, t);
    // When either keyframe has no crop there is nothing to blend, and the earlier one's state
    // holds until the next.
    if (now.crop && next->crop) now.crop = between(*now.crop, *next->crop, t);
    return now;
}

std::shared_ptr<Node> Placement::create() const {
    auto node = symbol_.create();
    node->name = name_;
    return node;
}

Timeline::Timeline(std::string type, int frameCount)
    : type_(std::move(type)), frameCount_(std::max(frameCount, 1)) {}

Placement& Timeline::add(std::string name, Symbol symbol) {
    // Spans the whole timeline until `frames` narrows it.
    return placements_.emplace_back(std::move(name), std::move(symbol), 1, frameCount_);
}

Timeline& Timeline::label(int frame, std::string label) {
    // A second label on the same frame replaces the first.
    labels_[frame] = std::move(label);
    return *this;
}

Timeline& Timeline::script(int frame, Script script) {
    scripts_.emplace(frame, std::move(script));
    return *this;
}

Timeline& Timeline::stop(int frame) {
    return script(frame, Script(&Clip::stop));
}

std::optional<int> Timeline::frameOf(std::string_view label) const {
    for (const auto& [frame, name] : labels_) {
        if (name == label) return frame;
    }
    return std::nullopt;
}

}  // namespace engine
