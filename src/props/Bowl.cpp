/*
 * Collects what happens to a vessel as a list of changes and of drawing layers, and puts them on a
 * timeline in `addTo`. Each step starts from `contents()`, the state after the latest change, and
 * goes through `then`, which insists on order. The layers are functions that run later, so they
 * hold copies of what they need. Those in `inside_` run before the vessel's front is added, those
 * in `outside_` after it.
 */
#include "props/Bowl.h"

#include <algorithm>
#include <stdexcept>

#include "props/Motion.h"

namespace props {

using namespace engine;

Bowl::Bowl(const Vessel& vessel, Contents contents, Point at)
    : vessel_(vessel), at_(at), initial_(std::move(contents)) {}

const Contents& Bowl::contents() const {
    return changes_.empty() ? initial_ : changes_.back().after;
}

Bowl& Bowl::then(Change change) {
    // Steps may touch but not share a frame: after one that ends on 20, the next starts on 21 at
    // the earliest.
    if (!changes_.empty() && change.first <= changes_.back().last) {
        throw std::invalid_argument("A bowl's steps overlap on frame " + std::to_string(change.first));
    }
    changes_.push_back(std::move(change));
    return *this;
}

Bowl& Bowl::change(int first, int last, const Contents& after) {
    return then({first, last, contents(), after});
}

Bowl& Bowl::blend(int first, int last, const Contents& after) {
    return then({first, last, contents(), after, std::nullopt, true});
}

Bowl& Bowl::drop(int first, int last, Point from, const Contents& after) {
    return then({first, last, contents(), after, from});
}

Point Bowl::aim(const Contents& after) const {
    const auto fresh =
        std::ranges::find_if_not(after.things, [&](auto& thing) { return contents().holds(thing); });
    return at_ + vessel_.surface(contents().level, fresh == after.things.end() ? Point{} : fresh->spot);
}

Target Bowl::targetFor(const Contents& after) const {
    const Point point = aim(after);
    const double clearance = 40 + 90 * vessel_.thingScale();
    const double rise = vessel_.surface(contents().level).y - vessel_.surface(after.level).y;
    const double room = std::min(1.0, vessel_.radius(contents().level) / (90 * vessel_.thingScale()));
    return {point, point.y - (at_.y + vessel_.rim().y) + clearance, rise, vessel_.thingScale(), room};
}

Bowl& Bowl::pour(const Pourable& pourable, const Move& wanted, const Contents& after) {
    const Move move = wanted.sided(at_);
    // Must be worked out before the change is recorded, because it measures from the present
    // contents.
    const Target target = targetFor(after);
    inside_.push_back([=](Timeline& t) { addTipping(t, pourable, move, target); });
    outside_.push_back([=](Timeline& t) { addHandOvers(t, pourable, move, target); });
    const Landing landing = landingOf(pourable, move, target);
    if (pourable.spout.flow != Flow::Chunks) return change(landing.first, landing.last, after);
    // The added frames leave time for the last thing to settle, but do not outlast the move.
    return drop(landing.first, std::min(landing.last + 4, move.last), landing.spout, after);
}

void Bowl::addTo(Timeline& t) const {
    t.add(vessel_.picture("back")).at(at_).scale(vessel_.scale);
    int frame = 1;
    for (const Change& change : changes_) {
        // Holds the state between steps. One step on 10 to 20 of 50 frames gives the spans 1 to 9,
        // 10 to 20 and 21 to 50; a gap of no frames is skipped by `addContents`.
        addContents(t, vessel_, at_, {frame, change.first - 1, change.before, change.before});
        addContents(t, vessel_, at_, change);
        frame = change.last + 1;
    }
    addContents(t, vessel_, at_, {frame, t.frameCount(), contents(), contents()});
    for (const Layer& layer : inside_) layer(t);
    t.add(vessel_.picture("front")).at(at_).scale(vessel_.scale);
    for (const Layer& layer : outside_) layer(t);
}

}  // namespace props
