/*
 * Pours powder into a lifted sieve and lets it snow into the vessel. `sift` derives two spans, one
 * for the powder landing in the sieve and one for its reaching the vessel. The lift ends as the
 * first begins; the shaking, the falling grains and the change of contents follow the second.
 * Sieve and grains are drawn behind the vessel's front, the pouring before it.
 */
#include "props/Bowl.h"
#include "props/Motion.h"

namespace props {

using namespace engine;

namespace {

// From the sieve's origin.
constexpr double meshBottom = 70;
constexpr Point sieveHook{-148, 2};

/// Fine powder between the mesh and the surface.
void addSnow(Timeline& t, Color colour, const Landing& filling, Point top, Point bottom) {
    constexpr int frames = 6;
    // Two grains start on each frame and last six. The remainders scatter them over five lanes,
    // the same way each time: those born on 7 get lanes 0 and -2.
    for (int born = filling.first; born + frames <= filling.last; ++born) {
        for (int lane : {born % 5 - 2, (born * 2 + 1) % 5 - 2}) {
            trace(t, art("props/effects/grains", colour), born, born + frames - 1, [&](int frame) {
                const double age = progress(frame, born, born + frames);
                return poseAt(between(top, bottom, age) + Point{lane * 26.0, 0}, 0.9, born * 70.0);
            });
        }
    }
}

/// A sieve is lifted off the rim and shaken, while a heap in it grows and runs out.
struct Sifting {
    Move move;
    Point onRim, lifted;
    /// When the powder arrives in the sieve, and in the bowl.
    Landing caught, filling;

    Point place(int frame) const {
        const double shake = 14 * hump(frame / 3.0) * hump(progress(frame, filling.first, filling.last));
        return between(onRim, lifted, progress(frame, move.first, caught.first, Ease::InOut)) +
               Point{shake, 0};
    }

    void addTo(Timeline& t, Color sieveDye, Color powder) const {
        const auto addHalf = [&](const char* picture) {
            trace(t, art(picture, sieveDye), move.first, move.last - 1,
                  [&](int frame) { return poseAt(place(frame)); });
        };
        // Back, heap, front: this order puts the powder inside the sieve.
        addHalf("props/tools/sieve_back");
        trace(t, heap(powder).art, caught.first, filling.last - 1, [&](int frame) {
            // One factor grows the heap and the other empties it. Starting a frame early gives the
            // first picture some size.
            const double size = progress(frame, caught.first - 1, caught.first + 8, Ease::Out) *
                                (1 - progress(frame, caught.last - 3, filling.last, Ease::In));
            return poseAt(place(frame) + Point{0, 6}, size);
        });
        addHalf("props/tools/sieve_front");
    }
};

}  // namespace

Point sieveOnRim(const Vessel& vessel) {
    return Point{-vessel.rim().x, vessel.rim().y} - sieveHook;
}

Bowl& Bowl::sift(const Pourable& pourable, const Move& wanted, const Contents& after, Point lifted,
                 Color sieveDye) {
    const Move move = wanted.settled(at_);
    const Target mesh{lifted - Point{0, 12}, 90};
    const Landing caught = landingOf(pourable, move, mesh);
    // With powder landing on 10 to 30 in a move that ends on 60, the vessel fills on 12 to 57.
    const Landing filling{caught.first + 2, std::max(caught.last, move.last - 3), caught.spout};
    const Sifting sifting{move, at_ + sieveOnRim(vessel_), lifted, caught, filling};
    const Point surface = aim(after);

    inside_.push_back([=](Timeline& t) {
        addSnow(t, pourable.colour, filling, lifted + Point{0, meshBottom}, surface);
        sifting.addTo(t, sieveDye, pourable.colour);
    });
    // Qualified, since a plain `pour` would find the member function.
    outside_.push_back([=](Timeline& t) { props::pour(t, pourable, move, mesh); });
    return change(filling.first, filling.last, after);
}

}  // namespace props
