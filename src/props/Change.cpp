/*
 * Draws a vessel's contents over one span of frames, moving from one state to another or standing
 * still. `addContents` builds a `Layers` and calls `add`, which lays down the mixture, then the
 * streaks, then the things, so that later ones cover earlier ones. `share` gives the eased part of
 * the change that is done by a frame, and `level` follows from it. What rides on the surface takes
 * its height from that level, which keeps it together as the mixture rises or falls.
 */
#include "props/Change.h"

#include <algorithm>
#include <cmath>

#include "props/Motion.h"

namespace props {

using namespace engine;

namespace {

constexpr double surfacePictureRadius = 190;
constexpr double vortexPictureRadius = 150;
constexpr double degreesPerFrame = 24;
constexpr int fallFrames = 6;

Point turned(Point spot, double degrees) {
    return Pose{.rotation = degrees}.matrix().map(spot);
}

// Holds references to the vessel and the change, which may be temporaries of the caller, so it
// must not outlive the call that makes it.
class Layers {
public:
    Layers(Timeline& t, const Vessel& vessel, Point origin, const Change& change)
        : t_(t), vessel_(vessel), origin_(origin), change_(change) {}

    void add() {
        const Contents& before = change_.before;
        const Contents& after = change_.after;
        // A change of colour needs two mixtures, the old one opaque and the new one fading in over
        // it. When the vessel starts or ends empty, one is enough, in the colour of the filled
        // state.
        const bool recoloured = before.level > 0 && after.level > 0 && before.colour != after.colour;
        if (recoloured) addMixture(before.colour, false);
        if (before.level > 0 || after.level > 0)
            addMixture((after.level > 0 ? after : before).colour, recoloured);
        if (change_.stirred) addStreaks();

        std::vector<Thing> fresh;
        std::ranges::copy_if(after.things, std::back_inserter(fresh),
                             [&](auto& it) { return !before.holds(it); });
        // Things in both states stay, and those missing from `after` vanish. New ones come last,
        // and fall if there is a source or else grow where they lie.
        for (const Thing& thing : before.things) after.holds(thing) ? addLying(thing) : addVanishing(thing);
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            change_.source ? addFalling(fresh[i], progress(i, 0, fresh.size() - 1)) : addGrowing(fresh[i]);
        }
    }

private:
    /// A state that lasts needs one keyframe, however long it stands.
    int lastKey() const {
        const bool moves = change_.stirred || change_.before != change_.after;
        return moves ? change_.last : change_.first;
    }

    Placement& follow(Symbol symbol, const std::function<Pose(int)>& poseOn) {
        return trace(t_, std::move(symbol), change_.first, lastKey(), poseOn).until(change_.last);
    }

    Pose lying(const Thing& thing, int frame) const {
        return poseAt(origin_ + vessel_.surface(change_.level(frame), thing.spot),
                      thing.scale * vessel_.thingScale(), thing.angle);
    }

    void addMixture(Color colour, bool fadesIn) {
        const auto alphaOn = [&](int frame) { return fadesIn ? change_.share(frame) : 1; };
        if (vessel_.shape->clear) addSideView(colour, alphaOn);
        follow(art("props/vessels/surface", colour), [&](int frame) {
            const double level = change_.level(frame);
            // The surface opens from a point while the level goes from 0 to 0.06, so a filling
            // does not begin with a full disc.
            const double spread = progress(level, 0, 0.06, Ease::Out);
            return poseAt(origin_ + vessel_.surface(level),
                          spread * vessel_.radius(level) / surfacePictureRadius, 0, alphaOn(frame));
        });
    }

    void addSideView(Color colour, const std::function<double(int)>& alphaOn) {
        Placement& side =
            t_.add(art(vessel_.picture("filling").path, colour)).frames(change_.first, change_.last);
        for (int frame = change_.first; frame <= lastKey(); ++frame) {
            if (frame > change_.first) side.key(frame);
            const double level = change_.level(frame);
            side.pose(poseAt(origin_, vessel_.scale, 0, alphaOn(frame) * progress(level, 0, 0.04)));
            // The crop is in the picture's own units: a surface at -60 with a vessel scale of 0.5
            // is cut at -120, and what stands above it is hidden.
            side.crop({-200, vessel_.surface(level).y / vessel_.scale, 400, 400});
        }
    }

    /// One arm of the whirlpool for the mixture, and one for each colour that is stirred in.
    void addStreaks() {
        std::vector<Color> colours{Dye::of(change_.after.colour).pale};
        for (const Thing& thing : change_.before.things) {
            const Color colour = thing.art.dye ? thing.art.dye->base : palette::yellow;
            if (std::ranges::count(colours, colour) == 0) colours.push_back(colour);
        }
        // Spaces the arms evenly: three colours give 0, 120 and 240 degrees.
        for (std::size_t arm = 0; arm < colours.size(); ++arm)
            addStreak(colours[arm], 360.0 * arm / colours.size());
    }

    void addStreak(Color colour, double angle) {
        // The arm turns inside its own timeline and is flattened outside it, so that it sweeps
        // round an ellipse instead of turning as a squashed picture.
        Timeline spinning("Streak", change_.last - change_.first + 1);
        spinning.add(art("props/effects/vortex", colour))
            .rotate(angle)
            .key(spinning.frameCount(), Ease::Linear)
            .rotate(angle + degreesPerFrame * spinning.frameCount());
        follow(spinning, [&](int frame) {
            const double level = change_.level(frame);
            const Point at = origin_ + vessel_.surface(level);
            const double size = 0.88 * vessel_.radius(level) / vortexPictureRadius;
            const double strength = hump(progress(frame, change_.first, change_.last));
            return Pose{at.x, at.y, size, size / 3, 0, std::clamp(1.8 * strength, 0.0, 1.0)};
        }).inStep();
    }

    void addLying(const Thing& thing) {
        follow(thing.art, [&](int frame) { return lying(thing, frame); });
    }

    void addVanishing(const Thing& thing) {
        follow(thing.art, [&](int frame) {
            const double time = progress(frame, change_.first, change_.last);
            // In a stirred change from 0 to 20, an old thing is gone by frame 11, and new ones
            // begin to show on 12.
            const double gone = progress(time, 0, change_.stirred ? 0.55 : 1);
            Thing drifting = thing;
            if (change_.stirred) {
                const double angle = (frame - change_.first) * degreesPerFrame * gone / 2;
                drifting.spot = turned(thing.spot, angle) * (1 - 0.4 * gone);
            }
            Pose pose = lying(drifting, frame);
            pose.scaleX *= 1 - 0.5 * gone;
            pose.scaleY *= 1 - 0.8 * gone;
            pose.alpha = 1 - progress(gone, 0.6, 1);
            return pose;
        });
    }

    void addGrowing(const Thing& thing) {
        follow(thing.art, [&](int frame) {
            // Counting from the frame before the first keeps an unstirred thing from having no
            // size on its first picture.
            const double time = progress(frame, change_.first - 1, change_.last);
            const double grown = progress(time, change_.stirred ? 0.6 : 0, 1);
            Pose pose = lying(thing, frame);
            pose.scaleX *= change_.stirred ? 0.7 + 0.3 * grown : std::sqrt(grown);
            pose.scaleY *= eased(Ease::Out, grown);
            pose.alpha = progress(grown, 0, 0.2);
            return pose;
        });
    }

    /// `turn` is its place in the queue, up to 1 for the last.
    void addFalling(const Thing& thing, double turn) {
        // Time is set aside for settling, then the starts are spread evenly. In a change from 10
        // to 30, settling takes 4 frames, the last landing is on 26, a fall takes 6, and the
        // starts run from 10 to 20.
        const int settling = std::min(4, (change_.last - change_.first) / 3);
        const int lastLanding = change_.last - settling;
        const int duration = std::min(fallFrames, lastLanding - change_.first);
        const int start = static_cast<int>(std::lerp(change_.first, lastLanding - duration, turn));
        const int landing = start + duration;
        // Uses `trace` rather than `follow`, because the thing must not show before its own fall
        // starts.
        trace(t_, thing.art, start, change_.last, [&](int frame) {
            const double fallen = progress(frame, start, landing);
            const double flattened = 0.2 * hump(progress(frame, landing, landing + settling));
            Pose pose = lying(thing, frame);
            pose.x = std::lerp(change_.source->x, pose.x, fallen);
            // The square makes the fall speed up while the sideways motion stays even.
            pose.y = std::lerp(change_.source->y, pose.y, fallen * fallen);
            pose.scaleX *= std::lerp(0.55, 1, fallen) + flattened;
            pose.scaleY *= std::lerp(0.8, 1, fallen) - flattened;
            return pose;
        });
    }

    Timeline& t_;
    const Vessel& vessel_;
    Point origin_;
    const Change& change_;
};

}  // namespace

double Change::share(int frame) const {
    return progress(frame, first, last, Ease::InOut);
}

double Change::level(int frame) const {
    return std::lerp(before.level, after.level, share(frame));
}

void addContents(Timeline& t, const Vessel& vessel, Point origin, const Change& change) {
    // A span that ends before it begins draws nothing; `Bowl::addTo` passes such spans between
    // steps that touch.
    if (change.first <= change.last) Layers(t, vessel, origin, change).add();
}

}  // namespace props
