/*
 * Moves nodes towards target poses as the clock advances. `start` records the pose and time of
 * departure, and `run` sets each node to the eased share of its way, calls back for those that
 * arrived and clears up. A tween whose `node_` is null is finished, whether it arrived, was
 * stopped or lost its node; it stays in the list until the end of `run`.
 */
#include "engine/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/Runtime.h"

namespace engine {
namespace {

struct Property {
    std::optional<double> TweenTarget::*target;
    double Pose::*pose;
};

constexpr Property properties[] = {
    {&TweenTarget::x, &Pose::x},
    {&TweenTarget::y, &Pose::y},
    {&TweenTarget::scaleX, &Pose::scaleX},
    {&TweenTarget::scaleY, &Pose::scaleY},
    {&TweenTarget::rotation, &Pose::rotation},
    {&TweenTarget::alpha, &Pose::alpha},
};

void apply(Node& node, const Pose& from, const TweenTarget& to, double share) {
    Pose pose = node.pose();
    for (const auto [target, value] : properties) {
        // Only targeted properties are written. From 100 to 200, a share of 0.25 gives 125.
        if (to.*target) pose.*value = std::lerp(from.*value, *(to.*target), share);
    }
    node.setPose(pose);
}

}  // namespace

Tween& tween(Node& node, double seconds, const TweenTarget& to, Ease ease) {
    return Runtime::current().tweens.start(node, seconds, to, ease);
}

void stopTweens(const Node& node) {
    Runtime::current().tweens.stop(node);
}

Tween& Tweens::start(Node& node, double seconds, const TweenTarget& to, Ease ease) {
    for (Tween& earlier : running_) {
        if (earlier.node_.get() != &node) continue;
        for (const Property& property : properties) {
            // The earlier tween goes on with its other properties: if it moves x and y and the new
            // one takes x, it still moves y.
            if (to.*property.target) (earlier.to_.*property.target).reset();
        }
    }
    Tween& tween = running_.emplace_back();
    tween.node_ = &node;
    tween.from_ = node.pose();
    tween.to_ = to;
    tween.start_ = now();
    tween.milliseconds_ = seconds * 1000;
    tween.ease_ = ease;
    return tween;
}

void Tweens::stop(const Node& node) {
    for (Tween& tween : running_) {
        // Not erased here, because a callback may stop tweens while `run` still holds pointers to
        // them.
        if (tween.node_.get() == &node) tween.node_ = nullptr;
    }
}

void Tweens::run() {
    // Everything moves before anything calls back, so that a callback finds its companions arrived too.
    std::vector<Tween*> arrived;
    for (Tween& tween : running_) {
        if (!tween.node_) continue;
        const bool over = reached(tween.start_ + tween.milliseconds_);
        const double share = over ? 1 : eased(tween.ease_, (now() - tween.start_) / tween.milliseconds_);
        apply(*tween.node_, tween.from_, tween.to_, share);
        if (over) arrived.push_back(&tween);
    }
    for (Tween* tween : arrived) {
        // Cleared before the call, so the finished tween no longer counts as the node's. One
        // stopped by a previous callback is already null and stays silent.
        if (std::exchange(tween->node_, nullptr)) Runtime::current().run(tween->done_);
    }
    running_.remove_if([](const Tween& tween) { return !tween.node_; });
}

}  // namespace engine
