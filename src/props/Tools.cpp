/*
 * Puts together the stirring tools and the sieve from pictures. The spoon and the whisk look the
 * same at rest and at work; only the mixer has a moving timeline for its work.
 */
#include "props/Tools.h"

#include "engine/Timeline.h"

namespace props {

using namespace engine;

namespace {

Symbol mixer(Color dye, bool running) {
    Timeline t("HandMixer", running ? 4 : 1);
    for (double x : {-82, -26}) {
        Placement& beater = t.add(art("props/tools/mixer_beater")).at(x, 30);
        // Narrowing, flipping and narrowing again over four frames makes a flat picture seem to
        // spin.
        if (running) beater.key(2).scale(0.55, 1).key(3).scale(-1, 1).key(4).scale(-0.55, 1);
    }
    Placement& body = t.add(art("props/tools/mixer_body", dye));
    if (!running) return t;
    body.key(2).at(1, -1.5).key(3).at(0, 0).key(4).at(-1, -1.5);
    t.add(art("props/effects/whirl"))
        .at(-54, 104)
        .key(2)
        .scale(-1, 1)
        .key(3)
        .scale(1.1)
        .key(4)
        .scale(-1.1, 1);
    return t;
}

}  // namespace

Tool woodenSpoon() {
    const Art picture = art("props/tools/wooden_spoon");
    return {picture, picture, {0, 138}, 20, 15, 84};
}

Tool whisk(Color dye) {
    const Art picture = art("props/tools/whisk", dye);
    return {picture, picture, {0, 134}, 16, 8, 96};
}

Tool handMixer(Color dye) {
    // The tip's x of -54 lies midway between the beaters at -82 and -26.
    return {mixer(dye, false), mixer(dye, true), {-54, 144}, 4, 22, 120};
}

Symbol sieve(Color dye) {
    return group({art("props/tools/sieve_back", dye), art("props/tools/sieve_front", dye)});
}

}  // namespace props
