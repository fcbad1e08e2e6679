/*
 * Builds the mixer's parts as separate symbols that share the bowl's origin, so that a scene can
 * place them all at one point and swap still parts for moving ones. The whisk and the head are
 * measured from the socket and the hinge, which keeps the lowered, circling and rising looks lined
 * up when one replaces another.
 */
#include "stepgame/mixer/StandMixer.h"

#include "props/Motion.h"
#include "props/Vessel.h"
#include "stepgame/Looks.h"
#include "stepgame/tower/Tower.h"

namespace stepgame::mixer {

using namespace engine;
using namespace props;

namespace {

constexpr Point hinge{-186, -170};
constexpr Point socket{0, -146};
constexpr Point whiskTip{0, 114};

Art piece(const std::string& name) {
    return art("stepgame/mixer/" + name);
}

}  // namespace

Symbol stand() {
    Timeline t("MixerStand");
    t.add(shadow(480, 122)).at(-46, 0);
    t.add(piece("stand"));
    return t;
}

Art dial() {
    return piece("dial");
}

Symbol turningDial(double from, double to) {
    Timeline t("Dial", 9);
    t.add(dial()).at(dialPlace).rotate(from).key(9, Ease::Back).rotate(to);
    return playedOnce(t);
}

Symbol lamps() {
    constexpr std::array colours{palette::yellow, palette::green, palette::blue};
    Timeline t("Lamps", 18);
    int index = 0;
    for (Color colour : colours) {
        // The lamps peak on frames 4, 9 and 14. Each grows over two frames and shrinks over four,
        // so the third is back to size on frame 18, the end of the clip.
        const int lit = 4 + 5 * index;
        Placement& lamp = t.add(art("stepgame/mixer/lamp", colour)).at(-208 + 32 * index++, 78);
        lamp.key(lit - 2).key(lit).scale(1.4).key(lit + 4).scale(1);
    }
    return t;
}

Symbol head() {
    Timeline t("MixerHead");
    t.add(piece("head")).at(hinge);
    return t;
}

Symbol circlingWhisk(int frames) {
    const auto swung = [=](int frame) {
        // The angle starts at 0 and ends one step short of 360, so the loop does not show the same
        // pose twice in a row.
        const Point swing = tower::onRing(360.0 * (frame - 1) / frames, 1);
        return Pose{socket.x, socket.y, frame % 2 ? 1 : 0.8, 1 + 0.1 * swing.y, -14 * swing.x};
    };
    Timeline t("Whisk", frames);
    trace(t, piece("whisk"), 1, frames, swung);
    // The wake maps the whisk's tip through the same pose, which keeps it under the whisk as that
    // tilts and stretches.
    trace(t, art("props/effects/fold", tower::whippedCream), 1, frames,
          [=](int frame) { return poseAt(swung(frame).matrix().map(whiskTip), 0.85); });
    return t;
}

Symbol restingWhisk() {
    Timeline t("Whisk");
    t.add(piece("whisk")).at(socket);
    return t;
}

Symbol risingHead() {
    // The arm's origin is the hinge, so one rotation swings head, whisk and wake together. The
    // socket lies at (186, 24) from there.
    Timeline arm("MixerArm");
    arm.add(piece("whisk")).at(socket - hinge);
    arm.add(art("props/effects/fold", tower::whippedCream)).at(socket - hinge + whiskTip).scale(0.6, 0.9);
    arm.add(piece("head"));
    Timeline t("RisingHead", 12);
    t.add(arm).at(hinge).key(12, Ease::Back).rotate(-38);
    return playedOnce(t);
}

}  // namespace stepgame::mixer
