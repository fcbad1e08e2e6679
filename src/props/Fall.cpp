/*
 * Draws what leaves a tipped pack on its way to a target, as short pictures on a timeline. The
 * constructor fixes the move first, and the rest is worked out from it frame by frame. landing()
 * gives the frames in which the target fills; filled() turns them into a share that raises the
 * surface and widens its room, so streams, ripples and splashes meet at the same height. addTo()
 * then picks the drawing by flow, and chunks add nothing here.
 */
#include "props/Fall.h"

#include <algorithm>
#include <cmath>

#include "props/Motion.h"

namespace props {

using namespace engine;

namespace {

/// The stream pictures leave their origin and end here.
constexpr Point streamEnd{-30, 200};

bool streams(Flow flow) {
    return flow == Flow::Liquid || flow == Flow::Thick || flow == Flow::Powder;
}

// A one-sided lip overrides the side that was asked for; other packs keep it.
Move lipFirst(Move move, const Spout& spout) {
    if (spout.leftOnly) move.side = move.held.mirrored ? Side::Left : Side::Right;
    return move;
}

// Beats that were given are kept. Otherwise one falls every six frames: drops from 10 to 30 land
// on 15, 21 and 27. Starting no later than the end yields at least one beat even in a very short
// move, and landing() relies on that when it reads the first and last.
Move withBeats(Move move, Flow flow) {
    if (!move.beats.empty() || streams(flow) || flow == Flow::Chunks) return move;
    const int lead = flow == Flow::Drops ? Fall::dropFrames : 2;
    for (int beat = std::min(move.start + lead, move.end); beat <= move.end; beat += 6)
        move.beats.push_back(beat);
    return move;
}

/// Looks random between -1 and 1, but is the same in every game.
double scatter(int n) {
    // Neighbouring numbers land far apart: 1 gives about 0.24, 2 gives -0.53 and 3 gives 0.71. n
    // must not be negative, as fmod keeps the sign and the result would fall below -1.
    return 2 * std::fmod(n * 0.618034, 1.0) - 1;
}

}  // namespace

// The side is chosen before settling, and beats are spaced over the settled frames. `move` is
// declared ahead of the private members and so is initialised first; its initialiser must read the
// parameters, not flow_ or target_.
Fall::Fall(const Pourable& pourable, const Move& wanted, const Target& target)
    : move(withBeats(lipFirst(wanted, pourable.spout).settled(target.at), pourable.spout.flow)),
      flow_(pourable.spout.flow),
      colour_(pourable.colour),
      target_(target) {}

Point Fall::spout() const {
    const double reach = streams(flow_) ? -streamEnd.x * thickness() : 0;
    return target_.at + Point{move.sign() * reach, -target_.height};
}

Landing Fall::landing() const {
    if (flow_ == Flow::Chunks) return {move.start, move.end, spout()};
    if (streams(flow_)) return {move.start + travelFrames(), move.end + travelFrames(), spout()};
    // Drops are released early and land on their beat, whereas grains leave on it and land later.
    // Grains with beats 12, 18 and 24 fill from 17 to 32, unless the move ends sooner.
    const int lag = flow_ == Flow::Drops ? 0 : dropFrames;
    const int last = std::min(move.beats.back() + lag + 3, move.last);
    return {std::min(move.beats.front() + lag, last), last, spout()};
}

void Fall::addTo(Timeline& t) const {
    switch (flow_) {
        case Flow::Liquid:
        case Flow::Thick:
            return addLiquid(t);
        case Flow::Powder:
            return addPowder(t);
        case Flow::Drops:
            return addDrops(t);
        case Flow::Grains:
        case Flow::Sprinkles:
            return addGrains(t);
        case Flow::Chunks:
            return;
    }
}

Art Fall::effect(const char* name) const {
    return art(std::string("props/effects/") + name, colour_);
}

double Fall::filled(int frame) const {
    const Landing filling = landing();
    return progress(frame, filling.first, filling.last, Ease::InOut);
}

Point Fall::surfaceOn(int frame) const {
    return target_.at - Point{0, target_.rise * filled(frame)};
}

// The room is full long before the filling is: from 0.4 it reaches 1 when 0.3 is filled.
double Fall::roomOn(int frame) const {
    return std::min(1.0, target_.room + 2 * filled(frame));
}

// The square root keeps streams from growing as fast as the target: four times the scale only
// doubles them.
double Fall::thickness() const {
    return std::sqrt(target_.scale) * (flow_ == Flow::Thick ? 1.45 : 1);
}

int Fall::travelFrames() const {
    // Limited by the frames left after the pour and by half its length. A pour from 10 to 14 in a
    // move that lasts until 20 travels for min(3, 6, 2) = 2 frames.
    return std::max(1, std::min({3, move.last - move.end, (move.end - move.start) / 2}));
}

void Fall::addMote(Timeline& t, const Art& picture, int born, int frames, const Path& path) const {
    const int gone = std::min(born + frames, move.last);
    // Counting from born - 1 gives the first picture an age above 0, and the last one stays below
    // 1: five frames show ages 1/6 to 5/6.
    trace(t, picture, born, gone - 1, [&](int frame) { return path(progress(frame, born - 1, gone)); });
}

void Fall::addStream(Timeline& t, const char* picture) const {
    const int travel = travelFrames();
    // `head` lengthens the stream from the spout down at the start. After the pour `tail` draws
    // its top down to the surface, so it leaves the lip instead of shrinking back to it. The width
    // quivers by 5 percent in a cycle of five frames.
    trace(t, effect(picture), move.start, move.end + travel - 1, [&](int frame) {
        const double head = progress(frame, move.start - 1, move.start + travel, Ease::In);
        const double tail = progress(frame, move.end, move.end + travel);
        const double width =
            thickness() * (0.5 + 0.5 * head) * (1 - 0.6 * tail) * (1 + 0.05 * hump(frame / 2.5));
        const Point top = between(spout(), surfaceOn(frame), tail);
        // The minimum keeps a stump visible at the start. Dividing by the picture's own height
        // gives the scale, so a length of 150 becomes 0.75.
        const double length = (surfaceOn(frame).y - top.y) * std::max(head, 0.15);
        return Pose{top.x, top.y, move.sign() * width, length / streamEnd.y};
    });
}

void Fall::addRipple(Timeline& t, int frame) const {
    addMote(t, effect("ripple"), frame, 9, [&](double age) {
        // The height is taken once, from the middle of the ripple's nine frames, so it fits the
        // rising surface on average.
        return poseAt(surfaceOn(frame + 4), target_.scale * roomOn(frame) * (0.35 + 0.75 * age), 0,
                      1 - age * age);
    });
}

void Fall::addSplash(Timeline& t, int frame) const {
    addMote(t, effect("splash"), frame, 6, [&](double age) {
        const Point at = surfaceOn(frame + 3) + Point{0, 4};
        const double size =
            0.75 * roomOn(frame) * std::sqrt(target_.scale) * (flow_ == Flow::Drops ? 0.7 : 1);
        // The height swells and sinks back over the splash's life, while the picture stays opaque
        // until two thirds of it have passed.
        return Pose{at.x, at.y, size * (0.7 + 0.5 * age), size * hump(age), 0, std::min(1.0, 3 - 3 * age)};
    });
}

void Fall::addLiquid(Timeline& t) const {
    const Landing filling = landing();
    for (int frame = filling.first; frame < filling.last; frame += 5) addRipple(t, frame);
    addStream(t, "stream");
    if (flow_ == Flow::Liquid) {
        for (int frame = filling.first; frame < filling.last; frame += 4) addSplash(t, frame);
        return;
    }
    const int gone = std::min(filling.last + 3, move.last);
    // A thick stream makes no splash but piles up in a fold, which swells in the first three
    // frames and sinks from two frames before the filling ends.
    trace(t, effect("fold"), filling.first, gone - 1, [&](int frame) {
        const double size = thickness() * roomOn(frame) * 0.6 *
                            progress(frame, filling.first - 1, filling.first + 2, Ease::Out);
        const double height = (1 + 0.12 * hump(frame / 3.0)) * (1 - progress(frame, filling.last - 2, gone));
        return Pose{surfaceOn(frame).x, surfaceOn(frame).y, size, size * height};
    });
}

void Fall::addPowder(Timeline& t) const {
    addStream(t, "powder_stream");
    const Landing filling = landing();
    for (int born = move.start; born < move.end; born += 2) {
        addMote(t, effect("grains"), born, 7, [&](double age) {
            const Point end = surfaceOn(born) + Point{52 * scatter(born) * target_.scale, 0};
            // Sideways the pace is even, but the squared age makes the grains speed up as they
            // fall.
            return poseAt({std::lerp(spout().x, end.x, age), std::lerp(spout().y, end.y, age * age)},
                          thickness() * (0.4 + 0.6 * age), 90 * scatter(born + 1));
        });
    }
    for (int born = filling.first; born < filling.last; born += 2) {
        addMote(t, effect("puff"), born, 9, [&](double age) {
            // Puffs are born two frames apart, so they take turns: one born on 12 drifts right,
            // one on 14 left.
            const Point drift{(born % 4 < 2 ? 1 : -1) * (10 + 60 * age), -(24 + 14 * scatter(born)) * age};
            return poseAt(surfaceOn(born) + drift * target_.scale, target_.scale * (0.5 + 0.35 * age), 0,
                          1 - age * age);
        });
    }
}

void Fall::addDrops(Timeline& t) const {
    for (int beat : move.beats) {
        // Leaves early enough to land on the beat, but not before the move starts: with start 10
        // and beat 12 the drop has two frames instead of five.
        const int born = std::max(beat - dropFrames, move.start);
        addMote(t, effect("drop"), born, beat - born, [&](double age) {
            return poseAt(between(spout() + Point{0, 10}, surfaceOn(beat), age * age),
                          std::min(1.0, 0.3 + 1.5 * age));
        });
        addRipple(t, beat);
        addSplash(t, beat);
    }
}

void Fall::addGrains(Timeline& t) const {
    const Art grains = effect(flow_ == Flow::Sprinkles ? "sprinkles" : "grains");
    for (int beat : move.beats) {
        for (int pinch = 0; pinch < 4; ++pinch) {
            // Gives the four grains of a beat different scatter: beat 12 uses 48 to 51. They leave
            // on frames 12, 12, 13 and 13 and fall for 5, 7, 5 and 7, so they don't move as one
            // clump.
            const int n = beat * 4 + pinch;
            addMote(t, grains, beat + pinch / 2, dropFrames + pinch % 2 * 2, [&](double age) {
                const Point end = surfaceOn(beat) + Point{44 * scatter(n) * target_.scale, 0};
                return poseAt(between(spout(), end, age), 0.5 + 0.6 * age, 180 * scatter(n + 1) + 40 * age);
            });
        }
    }
}

}  // namespace props
