/*
 * Stirs a vessel's contents with a tool that circles while the mixture changes. `stir` records the
 * blend first and hands that change to `Stirring`, so tool, fold and surface read the same level
 * on each frame. `strength` scales the circle, the swing of the lean and the fold, so at both ends
 * the tool stands in the middle, where the arriving and leaving pictures meet it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "props/Bowl.h"
#include "props/Motion.h"

namespace props {

using namespace engine;

namespace {

constexpr double foldPictureWidth = 100;

/// A tool going round in a vessel, from the middle outwards and back.
struct Stirring {
    Vessel vessel;
    Point origin;
    Tool tool;
    Move move;
    Change change;

    double strength(int frame) const {
        return progress(frame, move.start, move.start + 4) * (1 - progress(frame, move.end - 4, move.end));
    }

    // One turn takes `framesPerTurn` frames, so that must not be zero.
    double phase(int frame) const { return 2 * std::numbers::pi * (frame - move.start) / tool.framesPerTurn; }

    /// A big tool shrinks to fit a small cup.
    double size() const { return std::min(move.held.scale, 1.5 * vessel.thingScale()); }

    Point tip(int frame) const {
        const double level = change.level(frame);
        // Keeps half the tool's width off the wall: at size 1, a tool 40 wide on a surface of
        // radius 100 goes 0.8 - 0.2 = 0.6 of the way out. The lower limit keeps a wide tool
        // moving.
        const double room = std::max(0.15, 0.8 - tool.width * size() / 2 / vessel.radius(level));
        const Point round{std::cos(phase(frame)), 0.8 * std::sin(phase(frame))};
        return origin + vessel.surface(level, round * (room * strength(frame)));
    }

    Pose pose(int frame) const {
        const double lean = tool.lean * (move.sign() - 0.5 * std::cos(phase(frame)) * strength(frame));
        return pinned({0, 0, move.held.mirrored ? -size() : size(), size(), lean}, tool.tip, tip(frame));
    }

    /// The mixture heaps up before the tool's end, which thereby looks dipped in.
    void addFold(Timeline& t, Color colour, bool fadesIn) const {
        trace(t, art("props/effects/fold", colour), move.start, move.end, [&](int frame) {
            const double width = size() * tool.width / foldPictureWidth;
            const double height = size() * strength(frame) * (1 + 0.15 * hump(frame / 2.0));
            // Flattens the fold to nothing where the vessel is empty.
            const double depth = progress(change.level(frame), 0, 0.1);
            const Point at = tip(frame) + Point{0, 2};
            return Pose{at.x, at.y, width, height * depth, 0, fadesIn ? change.share(frame) : 1};
        });
    }

    void addTo(Timeline& t) const {
        trace(t, tool.running, move.start, move.end, [&](int frame) { return pose(frame); });
        const bool recoloured = change.before.level > 0 && change.before.colour != change.after.colour;
        // The old colour lies below, opaque, and the new one fades in over it.
        if (recoloured) addFold(t, change.before.colour, false);
        addFold(t, change.after.colour, recoloured);
    }
};

}  // namespace

Bowl& Bowl::stir(const Tool& tool, const Move& wanted, const Contents& after) {
    const Move move = wanted.settled(at_);
    blend(move.start, move.end, after);
    // `changes_.back()` is the blend just recorded. It is copied, as later steps lengthen the
    // list.
    const Stirring stirring{vessel_, at_, tool, move, changes_.back()};
    inside_.push_back([=](Timeline& t) { stirring.addTo(t); });
    outside_.push_back([=](Timeline& t) {
        arrive(t, tool.still, move, stirring.pose(move.start));
        leave(t, tool.still, move, stirring.pose(move.end));
    });
    return *this;
}

}  // namespace props
