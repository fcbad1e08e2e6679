/*
 * Draws the cutting of a butter block frame by frame from a KnifePlan: slices part, the knife
 * chops, and the slices crumble into cubes. Everything is timed from the plan's stops: through()
 * gives the frame on which a cut is done, and crumbling() follows from the last cut. slicePose is
 * the centre of it, since cutPlace and the blade derive their positions from it and so follow the
 * slices. The plan needs at least one cut.
 */
#include "recipes/knife/ButterCut.h"

#include "props/Motion.h"
#include "props/Move.h"
#include "props/Sparkles.h"
#include "recipes/Levels.h"
#include "recipes/Looks.h"

namespace recipes {

using namespace engine;
using props::progress;

namespace {

/// A slice has its origin at the bottom left of its front.
constexpr double sliceWidth = 60;
constexpr double sliceHeight = 100;
constexpr double sliceDepth = 54;
// The full space between two neighbours; each side moves by half of it.
constexpr double gap = 22;
constexpr double chopShare = 0.4;
constexpr int lastChopFrames = 3;
/// The blade lies along the block's depth.
constexpr double bladeAngle = -39;
/// How far above the block it waits.
constexpr double raised = -150;

class ButterCut {
public:
    // Keeps a reference, so the plan must outlive this object.
    explicit ButterCut(const KnifePlan& plan) : plan_(plan), recipe_(recipeOf(plan.level)) {}

    /// Slices count from the right, from 0, and cut `n` frees slice `n`.
    Pose slicePose(int slice, int frame) const {
        // There is one slice more than there are cuts. With 4 cuts the left edges run from 63 for
        // slice 0 down to -177 for slice 4, before scaling.
        double x = (cuts() / 2.0 - 0.5 - slice) * sliceWidth - sliceDepth / 2;
        double tilt = 0;
        for (int cut = 0; cut < cuts(); ++cut) {
            const double parted = progress(frame, through(cut) - 1, through(cut) + 3);
            // A cut pushes the slices to its right by 11 and those to its left by -11. After 4
            // cuts slice 0 has moved by 44, slice 1 by 22, slice 2 by 0 and slice 4 by -44.
            x += (cut >= slice ? gap : -gap) / 2 * eased(Ease::Out, parted);
            if (cut == slice) tilt = 7 * props::hump(parted);
        }
        const double crumbled = progress(frame, crumbling(), crumbling() + 4, Ease::In);
        const Point at = Point{x, 58} * size() + arrival(frame);
        // Halfway through crumbling the height is 0.65 of the full one and alpha still 0.75, so
        // the slice sinks first and fades late.
        return {at.x, at.y, size(), size() * (1 - 0.7 * crumbled), tilt, 1 - crumbled * crumbled};
    }

    Point cutPlace(int cut) const {
        // The slice's origin is its left edge, which is just where this cut parts it from the next
        // slice.
        const Pose slice = slicePose(cut, plan_.cuts[cut].stop);
        return {slice.x, slice.y - sliceHeight * size()};
    }

    Timeline clip() const {
        Timeline t(std::string(plan_.clip), plan_.last);
        if (recipe_ == Recipe::A) addBoard(t);
        // Added from left to right, so slice 0 ends up on top. The leftmost slice has no cut of
        // its own and gets no knife.
        for (int slice = cuts(); slice >= 0; --slice) {
            // The blade goes down behind the slice that it frees.
            if (slice < cuts()) addKnife(t, slice);
            addSlice(t, slice);
        }
        addKnifeFromHand(t);
        addCubes(t);
        t.add("hit", zone(340, 220)).passive();
        return t;
    }

private:
    int cuts() const { return static_cast<int>(plan_.cuts.size()); }
    double size() const { return recipe_ == Recipe::A ? 1.1 : 0.8; }
    int endOf(int cut) const { return cut + 1 < cuts() ? plan_.cuts[cut + 1].stop : plan_.knifeGone; }
    int crumbling() const { return through(cuts() - 1) + 5; }

    /// The frame on which the blade has reached the bottom.
    int through(int cut) const {
        const int stop = plan_.cuts[cut].stop;
        // The added 0.9 rounds nearly every fraction up: with stops at 20 and 30 the blade is
        // through at 20 + int(4.9) = 24. The last cut has no next stop to share with and takes 3
        // frames.
        return stop +
               (cut + 1 < cuts() ? static_cast<int>((endOf(cut) - stop) * chopShare + 0.9) : lastChopFrames);
    }

    /// Recipe A's clip brings its own board in; recipe B's slides in whole.
    Point arrival(int frame) const {
        if (recipe_ == Recipe::B) return {};
        // The block and the board both use this offset, so they slide in together, and they are at
        // rest two frames before the first stop.
        return {-800 * (1 - progress(frame, 1, plan_.cuts.front().stop - 2, Ease::Out)), 0};
    }

    Pose blade(int cut, double depth) const {
        return props::poseAt(cutPlace(cut) + Point{48, depth}, 0.9, bladeAngle);
    }

    void addBoard(Timeline& t) const {
        const HandOver board = butterBoard(recipe_);
        props::trace(t, board.look, 1, plan_.last, [&](int frame) {
            return props::poseAt(board.at - cutButter(recipe_).at + arrival(frame));
        });
    }

    void addSlice(Timeline& t, int slice) const {
        const int gone = crumbling() + 3;
        const auto pose = [&](int frame) { return slicePose(slice, frame); };
        props::trace(t, art("recipes/knife/slice"), 1, gone, pose);
        // The cut face appears one frame before the blade is through, just as the slices begin to
        // part; the leftmost slice shows it from the start.
        props::trace(t, art("recipes/knife/slice_edge"), slice < cuts() ? through(slice) - 1 : 1, gone, pose);
    }

    void addKnife(Timeline& t, int cut) const {
        const int stop = plan_.cuts[cut].stop;
        const bool isLast = cut + 1 == cuts();
        // The first chop starts one frame late because addKnifeFromHand draws the knife on the
        // stop itself. Each chop ends one frame before endOf, where the next one takes over in the
        // same raised pose.
        Placement& chop = t.add(knife(plan_)).frames(cut == 0 ? stop + 1 : stop, endOf(cut) - 1).passive();
        chop.pose(blade(cut, raised)).key(through(cut), Ease::In).pose(blade(cut, sliceHeight * size() - 78));
        if (isLast) {
            // knifeGoneAt is converted to the clip's coordinates by taking off the butter's place.
            chop.key(endOf(cut)).pose(props::poseAt(plan_.knifeGoneAt - cutButter(recipe_).at));
        } else {
            chop.key(endOf(cut)).pose(blade(cut + 1, raised));
        }
    }

    /// The clip stops at once after the drop, so the knife gets from the finger to its place by a tween.
    void addKnifeFromHand(Timeline& t) const {
        const int stop = plan_.cuts.front().stop;
        constexpr int glideFrames = 9;
        props::arrive(t, knife(plan_), {.first = stop, .start = stop + glideFrames}, blade(0, raised))
            .until(stop);
    }

    void addCubes(Timeline& t) const {
        const int first = crumbling() + 1;
        int turn = 0;
        for (const auto& [look, rest] : butterPieces()) {
            // Landings are spread over four frames, from last - 4 to last - 1, so the cubes do not
            // all settle at once.
            const int landing = plan_.last - 4 + turn++ % 4;
            props::trace(t, look, first, plan_.last, [&](int frame) {
                const double share = progress(frame, first - 1, landing);
                Pose pose = rest;
                // All offsets shrink to 0 as share reaches 1, which leaves each cube in its rest
                // pose. It starts at 1.6 times its x, turned by 90 degrees if on the left and by
                // -90 if on the right.
                pose.x *= 1 + 0.6 * (1 - share);
                pose.y -= 90 * props::hump(share);
                pose.rotation -= (rest.x < 0 ? -90 : 90) * (1 - share);
                pose.alpha = progress(frame, first - 1, first + 1);
                return pose;
            });
        }
        t.add(props::sparkleBurst(220)).from(first - 1).at(0, -20);
    }

    const KnifePlan& plan_;
    Recipe recipe_;
};

}  // namespace

Timeline butterCutClip(const KnifePlan& plan) {
    // The object lives only for this call, so the pose lambdas, which capture by reference, have
    // to be used up before clip() returns.
    return ButterCut(plan).clip();
}

Point cutPlace(const KnifePlan& plan, int cut) {
    // The point is relative to the clip's origin. `cut` is not checked and must be below the
    // number of cuts.
    return ButterCut(plan).cutPlace(cut);
}

Art knife(const KnifePlan& plan) {
    return art("props/tools/knife", plan.handle);
}

}  // namespace recipes
