/*
 * Builds showers of small pictures whose places, sizes and colours follow from their index, so
 * that an effect looks the same each time. One builder serves both bursts: one is handed out as a
 * symbol, the other is put into a node and removes itself on its last frame. Twinkles are timed to
 * fit a repeating timeline, while the burst and the confetti stop at their end.
 */
#include "props/Sparkles.h"

#include <cmath>
#include <numbers>

#include "engine/Clip.h"
#include "props/Palette.h"

namespace props {

using namespace engine;

namespace {

/// Points that spread evenly over the unit square and yet look scattered, without using up the game's dice.
Point scattered(int index) {
    // Only the fractions are kept: index 0 gives (0.3, 0.2) and index 1 about (0.05, 0.77). A
    // negative index could leave the square, as `fmod` keeps the sign.
    return {std::fmod(0.3 + index * 0.7548777, 1), std::fmod(0.2 + index * 0.5698403, 1)};
}

Color rainbowColor(int index) {
    return palette::rainbow.at(static_cast<std::size_t>(index) % palette::rainbow.size());
}

Timeline burst(double radius) {
    constexpr int rays = 12;
    constexpr int last = sparkleBurstFrames - 1;
    Timeline t("SparkleBurst", sparkleBurstFrames);
    for (int ray = 0; ray < rays; ++ray) {
        const bool star = ray % 2 == 0;
        // Rays stand 30 degrees apart, beginning at 12, so none points straight along an axis.
        const double angle = 2 * std::numbers::pi * (ray + 0.4) / rays;
        const Point end =
            Point{std::cos(angle), 0.85 * std::sin(angle)} * (radius * (0.7 + 0.3 * scattered(ray).x));
        t.add(star ? art("props/ui/star", rainbowColor(ray / 2)) : art("props/ui/sparkle"))
            .until(last)
            .passive()
            .at(end * 0.2)
            .scale(0.1)
            .key(11, Ease::Out)
            .at(end)
            .scale(star ? 0.4 : 0.9)
            .rotate(50)
            .key(last, Ease::In)
            .by(0, 16)
            .scale(0.05)
            .rotate(110);
    }
    t.stop(sparkleBurstFrames);
    return t;
}

}  // namespace

Symbol sparkleBurst(double radius) {
    return burst(radius);
}

void burstSparkles(Node& parent, Point at, double radius) {
    Timeline t = burst(radius);
    t.script(sparkleBurstFrames, [](Clip& self) { self.remove(); });
    parent.emplace<Clip>(std::move(t)).setPosition(at);
}

Symbol twinkles(const Rect& area, int count) {
    constexpr int loop = 60;
    constexpr int life = 26;
    Timeline t("Twinkles", loop);
    for (int i = 0; i < count; ++i) {
        const Point spot = scattered(i);
        // Starts are spread so that the last sparkle ends within the loop: five of them start on
        // 1, 7, 14, 21 and 28, and the last is over by 54. A count of 0 never reaches the
        // division.
        const int first = 1 + i * (loop - life) / count;
        t.add(art("props/ui/sparkle"))
            .frames(first, first + life)
            .passive()
            .at(area.x + area.width * spot.x, area.y + area.height * spot.y)
            .scale(0.05)
            .rotate(-30)
            .key(first + life / 2, Ease::Out)
            .scale(1 - 0.2 * (i % 3))
            .rotate(0)
            .key(first + life, Ease::In)
            .scale(0.05)
            .rotate(30);
    }
    return t;
}

Symbol confettiShower() {
    constexpr int pieces = 48;
    constexpr int sways = 5;
    constexpr int last = 104;
    Timeline t("ConfettiShower", last);
    for (int i = 0; i < pieces; ++i) {
        const Point spot = scattered(i);
        // Pieces start on frames 1 to 36 and fall for 50 to 65 more, so the latest possible end is
        // 101, before the stop on 104.
        const int first = 1 + static_cast<int>(spot.y * 36);
        const int swayFrames = 10 + i % 4;
        Placement& piece =
            t.add(art(i % 3 ? "props/ui/confetti" : "props/ui/confetti_curl", rainbowColor(i)));
        piece.frames(first, first + sways * swayFrames).passive().at(stageWidth * spot.x, -30).rotate(i * 40);
        for (int sway = 1; sway <= sways; ++sway) {
            // Five equal drops carry a piece from 30 above the stage to about 30 below it.
            piece.key(first + sway * swayFrames, Ease::Linear)
                .by((sway + i) % 2 ? 28 : -28, (stageHeight + 60) / sways)
                .rotate(i * 40 + sway * (i % 2 ? 110 : -110));
        }
    }
    t.stop(last);
    return t;
}

}  // namespace props
