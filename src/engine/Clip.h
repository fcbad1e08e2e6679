#pragma once

#include "engine/Timeline.h"

namespace engine {

/// A node that plays a timeline. It plays and loops unless stopped, and only while it is on the stage.
class Clip : public Node {
public:
    /// The children of frame 1 stand at once; its script runs when the clip is on the stage.
    explicit Clip(std::shared_ptr<const Timeline> timeline);
    explicit Clip(Timeline timeline);

    std::string type() const override { return timeline_->type(); }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline_->frameCount(); }
    /// The label of this frame or of the nearest earlier one; empty when there is none.
    std::string currentLabel() const;
    bool hasLabel(std::string_view label) const { return timeline_->frameOf(label).has_value(); }
    bool playing() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }

    // The frame's children stand at once; its script runs when the running handler has returned.
    // A number outside the timeline means its nearest end. An unknown label throws.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void playFromNextFrame() { gotoAndPlay(frame_ + 1); }

    /// For the frame loop: moves every playhead below `root`.
    static void advanceAll(Node& root);
    /// For the frame loop: runs the scripts that wait below `root`, parents first.
    static void runWaitingScripts(Node& root);

private:
    int frameOf(std::string_view label) const;
    void show(int frame);
    void placeChildren(int previousFrame);
    void place(std::size_t layer);
    void animate(Node& child, const Placement& placement) const;
    void runScripts();
    void stageChanged() override;

    std::shared_ptr<const Timeline> timeline_;
    std::vector<Weak<Node>> placed_;
    int frame_ = 0;
    bool playing_ = true;
    bool scriptWaiting_ = false;
    /// A clip stays on a frame for the rest of the tick in which it got there, so every frame is seen.
    long arrivedOnTick_ = 0;
};

}  // namespace engine
