#pragma once

#include "props/Move.h"

namespace recipes {

/// Shades that suit cream: warm, and with an outline that shows even on white.
engine::Dye creamDye(engine::Color colour);

/// A piped swirl, by the point on which it stands.
struct Swirl {
    engine::Point foot;
    double scale = 0.8;

    engine::Pose pose() const;
};

using Swirls = std::vector<Swirl>;

engine::Art swirlPicture();
/// Those that stand behind the line y = 0, or before it; the farthest first.
Swirls backRow(const Swirls& swirls);
Swirls frontRow(const Swirls& swirls);
void addSwirls(engine::Timeline& t, const Swirls& swirls);

/// Frame 1 is the piping cone as it lies on the counter, frame 2 as it is held.
engine::Timeline pipingCone();
/// Its shadow, about the same origin.
engine::Symbol coneShadow();

/// One squeeze of the cone, with its sound.
struct Stroke {
    int first, last;
};

/// The cone comes from the pointer, pipes the swirls in their order and leaves for `move.to`. The strokes
/// share the swirls evenly.
void addPiping(engine::Timeline& t, const Swirls& swirls, const std::vector<Stroke>& strokes,
               props::Move move);

}  // namespace recipes
