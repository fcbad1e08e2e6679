/*
 * Plays a timeline by moving a playhead and keeping the children in step with it. Every change of
 * frame goes through show, which places the children at once but only marks the frame's scripts as
 * waiting. The frame loop moves playing clips with advanceAll and runs the marked scripts with
 * runWaitingScripts. For each layer, placed_ remembers weakly which child the timeline put there.
 */
#include "engine/Clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Runtime.h"

namespace engine {
namespace {

/// Parents first. The list is taken beforehand, because what is done with one clip may add and remove others.
template <class Test>
void collectClips(Node& node, const Test& wanted, std::vector<Weak<Clip>>& found) {
    // A childless node with content of its own is passed over before the cast.
    if (node.children().empty() && node.content()) return;
    if (auto* clip = dynamic_cast<Clip*>(&node); clip && wanted(*clip)) found.emplace_back(clip);
    for (const auto& child : node.children()) collectClips(*child, wanted, found);
}

}  // namespace

Clip::Clip(std::shared_ptr<const Timeline> timeline)
    : timeline_(std::move(timeline)), placed_(timeline_->placements_.size()) {
    // The playhead starts at 0, outside the timeline, so this counts as a real move and every
    // placement on frame 1 as newly arrived.
    show(1);
}

Clip::Clip(Timeline timeline) : Clip(std::make_shared<const Timeline>(std::move(timeline))) {}

std::string Clip::currentLabel() const {
    // upper_bound finds the first label after this frame, and the one before it applies. With
    // labels on frames 5 and 10, frame 7 gets that of 5, and frame 3 gets none.
    const auto after = timeline_->labels_.upper_bound(frame_);
    return after == timeline_->labels_.begin() ? std::string() : std::prev(after)->second;
}

int Clip::frameOf(std::string_view label) const {
    if (const auto frame = timeline_->frameOf(label)) return *frame;
    throw std::out_of_range(type() + " has no frame labelled " + std::string(label));
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    show(frame);
}

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    show(frame);
}

void Clip::show(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the frame the clip is already on neither places children again nor repeats its
    // scripts.
    if (frame == frame_) return;
    Runtime& game = Runtime::current();
    const int previous = std::exchange(frame_, frame);
    arrivedOnTick_ = game.frame();
    scriptWaiting_ = timeline_->scripts_.contains(frame);
    // Off the stage the scripts stay marked, and stageChanged reports them to the game once the
    // clip arrives there.
    if (!onStage()) return placeChildren(previous);

    if (scriptWaiting_) game.scriptIsWaiting();
    game.run([&] { placeChildren(previous); });
}

void Clip::placeChildren(int previousFrame) {
    const auto& placements = timeline_->placements_;
    // All leave before any arrives, so that a name never stands for two children.
    for (std::size_t layer = 0; layer < placements.size(); ++layer) {
        if (placements[layer].standsOn(frame_)) continue;
        const Weak<Node> child = std::exchange(placed_[layer], {});
        // A child that has since moved to another parent is left where it is.
        if (child && child->parent() == this) child->remove();
    }
    for (std::size_t layer = 0; layer < placements.size(); ++layer) {
        if (!placements[layer].standsOn(frame_)) continue;
        if (placed_[layer]) {
            animate(*placed_[layer], placements[layer]);
        } else if (!placements[layer].standsOn(previousFrame)) {
            // An empty slot on a layer that also stood on the previous frame means that the child
            // was removed by other means. It stays away until the playhead has left the
            // placement's span and entered it again.
            place(layer);
        }
    }
}

void Clip::place(std::size_t layer) {
    const Placement& placement = timeline_->placements_[layer];
    auto child = placement.create();
    // Cleared so that animate gives the new child its first pose. The set-ups run after that and
    // find it already posed.
    child->posedByCode_ = false;
    animate(*child, placement);
    for (const auto& setUp : placement.setUps_) setUp(*child);
    child->layer_ = layer;
    placed_[layer] = child.get();

    // The child goes below the first sibling of its tier that has a higher layer or none. With
    // layers 0 and 3 standing and a layerless child above them, layer 2 lands between 0 and 3, and
    // layer 5 just below the layerless one.
    const auto above = std::ranges::find_if(children(), [&](const auto& sibling) {
        return sibling->tier() == child->tier() && (!sibling->layer_ || *sibling->layer_ > layer);
    });
    insert(child, static_cast<std::size_t>(above - children().begin()));
}

void Clip::animate(Node& child, const Placement& placement) const {
    const Placement::Key key = placement.keyAt(frame_);
    // A pose set by code wins over the timeline from then on.
    if (!child.posedByCode_) child.pose_ = key.pose;
    if (placement.latestKey().crop) child.crop = key.crop;
    if (placement.stepStart_) {
        // The child's playhead follows the parent's: with a step start of 5 and a first frame of
        // 10, frame 12 shows the child's frame 7. The cast throws if the child is no Clip.
        dynamic_cast<Clip&>(child).gotoAndStop(*placement.stepStart_ + frame_ - placement.first_);
    }
}

void Clip::stageChanged() {
    if (!onStage()) {
        scriptWaiting_ = false;
        return;
    }
    // Arriving counts as reaching the frame anew, so advanceAll does not move the clip on in the
    // same tick.
    arrivedOnTick_ = Runtime::current().frame();
    if (scriptWaiting_) Runtime::current().scriptIsWaiting();
}

void Clip::runScripts() {
    // Cleared first, because a script may move the playhead and so mark new scripts as waiting.
    // Once the playhead has moved on, the old frame's remaining scripts are skipped.
    scriptWaiting_ = false;
    const int frame = frame_;
    const auto [first, last] = timeline_->scripts_.equal_range(frame);
    for (auto script = first; script != last && frame_ == frame; ++script) {
        Runtime::current().run([&] { script->second(*this); });
    }
}

void Clip::advanceAll(Node& root) {
    const long tick = Runtime::current().frame();
    const auto moves = [tick](const Clip& clip) {
        return clip.playing_ && clip.totalFrames() > 1 && clip.arrivedOnTick_ != tick && clip.onStage();
    };
    std::vector<Weak<Clip>> clips;
    collectClips(root, moves, clips);
    for (const auto& clip : clips) {
        // The test is repeated because moving an earlier clip may have removed or stopped this
        // one. The remainder makes the loop: of 20 frames, 7 leads to 8 and 20 to 1.
        if (clip && moves(*clip)) clip->show(clip->frame_ % clip->totalFrames() + 1);
    }
}

void Clip::runWaitingScripts(Node& root) {
    const auto waits = [](const Clip& clip) { return clip.scriptWaiting_; };
    std::vector<Weak<Clip>> clips;
    collectClips(root, waits, clips);
    for (const auto& clip : clips) {
        // A clip that begins to wait during this pass without being on the list keeps its mark for
        // a later call.
        if (clip && waits(*clip)) clip->runScripts();
    }
}

}  // namespace engine
