#include "props/Bowl.h"
#include "props/Motion.h"

namespace props {

using namespace engine;

namespace {

/// Below the sieve's origin.
constexpr double meshBottom = 70;

/// Fine powder between the mesh and the surface.
void addSnow(Timeline& t, Color colour, const Landing& filling, Point top, Point bottom) {
    constexpr int frames = 6;
    for (int born = filling.first; born + frames <= filling.last; ++born) {
        for (int lane : {born % 5 - 2, (born * 2 + 1) % 5 - 2}) {
            trace(t, art("props/effects/grains", colour), born, born + frames - 1, [&](int frame) {
                const double age = progress(frame, born, born + frames);
                return poseAt(between(top, bottom, age) + Point{lane * 26.0, 0}, 0.9, born * 70.0);
            });
        }
    }
}

}  // namespace

Bowl& Bowl::sift(const Pourable& pourable, const Move& wanted, const Contents& after, int since,
                 Point sieveAt, Color sieveDye) {
    const Move move = wanted.settled(at_);
    const Target mesh{sieveAt - Point{0, 12}, 90};
    const Landing caught = landingOf(pourable, move, mesh);
    const Landing filling{caught.first + 2, std::max(caught.last, move.last - 3), caught.spout};
    const Point surface = aim(after);

    outside_.push_back([=](Timeline& t) {
        const auto shaking = [&](int frame) {
            return sieveAt +
                   Point{14 * hump(frame / 3.0) * hump(progress(frame, filling.first, filling.last)), 0};
        };
        const auto addHalf = [&](const char* picture) {
            trace(t, art(picture, sieveDye), since, move.last - 1,
                  [&](int frame) { return poseAt(shaking(frame)); });
        };
        addSnow(t, pourable.colour, filling, sieveAt + Point{0, meshBottom}, surface);
        addHalf("props/tools/sieve_back");
        trace(t, heap(pourable.colour).art, caught.first, filling.last - 1, [&](int frame) {
            const double size = progress(frame, caught.first - 1, caught.first + 8, Ease::Out) *
                                (1 - progress(frame, caught.last - 3, filling.last, Ease::In));
            return poseAt(shaking(frame) + Point{0, 6}, size);
        });
        addHalf("props/tools/sieve_front");
        props::pour(t, pourable, move, mesh);
    });
    return change(filling.first, filling.last, after);
}

}  // namespace props
