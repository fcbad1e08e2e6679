/*
 * Cuts one shape out of the sheet, then polishes it and pipes its pearls, with a frame for each
 * step. Only one edge line is stored for a shape; linePose mirrors and turns it into the others,
 * and the offcuts, the hints and the touch bands follow the same poses. The line helper is armed
 * on the cutting frames and the circle helper on the two rubbing frames. The end frame sets the
 * surrounding scene playing again.
 */
#include "stepgame/cutting/CutPattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "props/Hints.h"
#include "props/Motion.h"
#include "props/Palette.h"
#include "props/Sparkles.h"
#include "quarnel/DataVo.h"
#include "stepgame/Arming.h"
#include "stepgame/Utensils.h"

namespace stepgame {

using namespace engine;
using namespace props;

namespace {

constexpr int rubFrames = 57;

/// Line 1 rises to the top point and line 2, its mirror image, falls from it; so on, clockwise.
Pose linePose(const ChocolateShape& shape, int line) {
    return {.scaleX = line % 2 ? 1.0 : -1.0, .rotation = (line - 1) / 2 * 720.0 / shape.lines};
}

std::vector<Point> linePath(const ChocolateShape& shape, int line) {
    std::vector<Point> path;
    for (Point point : shape.edge) path.push_back(linePose(shape, line).matrix().map(point));
    // A mirrored edge still runs from notch to top; reversing it makes the path fall, so it starts
    // where the line before it ended.
    if (line % 2 == 0) std::ranges::reverse(path);
    return path;
}

/// Broad bands across the line; those at its ends reach well beyond it.
Symbol lineClip(const ChocolateShape& shape) {
    constexpr double breadth = 230;
    constexpr double overhang = 90;
    const Point start = shape.edge.front();
    const Point chord = shape.edge.back() - start;
    // The bands divide the straight chord, not the curved edge. For the flower the chord is about
    // 140 long and makes two steps of 70: the first band runs from -90 to 70, the second from 70
    // to 230.
    const double step = std::hypot(chord.x, chord.y) / shape.segments;
    const double angle = std::atan2(chord.y, chord.x) * 180 / std::numbers::pi;
    Timeline t("CutLine");
    t.add(art("stepgame/cutting/" + shape.name + "_line")).passive();
    for (int i = 0; i < shape.segments; ++i) {
        const double from = i == 0 ? -overhang : i * step;
        const double to = (i + 1) * step + (i + 1 == shape.segments ? overhang : 0);
        t.add("mc_" + std::to_string(i), group({zone({from, -breadth / 2, to - from, breadth})}))
            .at(start)
            .rotate(angle);
    }
    return t;
}

void addOffcuts(Timeline& t, const ChocolateShape& shape, const Dye& dye) {
    // A shade darker, so that the figure stands out from what is still to go.
    Dye waste = dye;
    waste.base = dye.shade;
    const Art offcut = shape.picture("_offcut", waste);
    Timeline leaving("CutOverlayPiece", 16);
    leaving.add(offcut).until(15).key(7, Ease::Out).by(-16, -44).key(15, Ease::In).by(-70, -130).alpha(0);
    leaving.add(sparkleBurst(70)).until(15).at(offcut.box().centre());
    for (int line = 1; line <= shape.lines; ++line) {
        // Piece n lies still up to frame n, while its line is being cut, and a flying copy
        // replaces it on frame n + 1.
        t.add(offcut).until(line).pose(linePose(shape, line)).passive();
        t.add(playedOnce(leaving)).from(line + 1).pose(linePose(shape, line)).passive();
    }
}

/// The spot `aa` leads once round the ring of pearls, over whatever `t` shows of the progress.
Symbol withSpot(Timeline t) {
    Timeline spot("Spot");
    spot.add(zone(210, 210));
    spot.add(art("props/ui/tap_ring")).scale(0.8);
    Placement& leading = t.add("aa", spot).until(rubFrames - 1).at(onPearlRing(0));
    // Frame 1 is at the top and frame 56 at 55/56 of the way round. The last frame has no spot.
    for (int frame = 2; frame < rubFrames; ++frame)
        leading.key(frame).at(onPearlRing((frame - 1.0) / (rubFrames - 1)));
    return t;
}

Symbol polishing(const Art& polished) {
    Timeline t("Polishing", rubFrames);
    t.add(polished).alpha(0).key(rubFrames, Ease::Linear).alpha(1);
    for (int frame = 4; frame < rubFrames; frame += 6) {
        t.add(sparkleBurst(70)).from(frame).at(onPearlRing(1.0 * frame / rubFrames) * 1.5);
    }
    return withSpot(std::move(t));
}

Symbol piping() {
    Timeline t("Piping", rubFrames);
    for (int i = 0; i < pearlCount; ++i) {
        // Pearl i appears on frame 2 + 4i, from 2 to 54. The spot is then at (4i + 1) / 56 of the
        // ring and the pearl at 4i / 56, so each pearl comes up just behind the spot.
        const int piped = 2 + i * (rubFrames - 1) / pearlCount;
        t.add(pearl(i)).from(piped).at(onPearlRing(1.0 * i / pearlCount)).scale(0.5).key(piped + 2).scale(1);
    }
    return withSpot(std::move(t));
}

}  // namespace

// cutMC is looked up once, which works because a single placement of cutHelpMC serves all the
// cutting frames.
CutPattern::CutPattern(int chocolate, int pattern)
    : Clip(timeline(chocolate, pattern)), cutMC(&clip("cutHelpMC")) {
    lineCutHelp.setIsDoubleLine(true);
    lineCutHelp.setHandName("knif");
    circleHelp.setHandsName("knif");
}

Timeline CutPattern::timeline(int chocolate, int pattern) {
    const ChocolateShape& shape = chocolateShape(pattern);
    const Dye dye = chocolateDye(chocolate);
    // The flower's 12 lines give polishing on frame 13, piping on 14 and the end on 15.
    const int polish = shape.lines + 1;
    const int pipe = polish + 1;
    const int end = pipe + 1;
    Timeline t("CutPattern", end);
    addOffcuts(t, shape, dye);
    t.add(shape.picture("_rough", dye)).until(polish).passive();

    Placement& lines = t.add("cutHelpMC", lineClip(shape)).until(shape.lines);
    for (int line = 1; line <= shape.lines; ++line) {
        // Ease::Step makes the clip jump to the next line's pose instead of turning slowly towards
        // it.
        if (line > 1) lines.key(line, Ease::Step).pose(linePose(shape, line));
        t.add("tip", hintClip(traceHint(linePath(shape, line)))).frame(line);
        t.script(line, &CutPattern::armLine);
    }
    t.add("knif", heldAt(art("props/tools/knife", palette::pink), {-156, -16}, 0.66, -38)).until(shape.lines);

    t.add("circleMC", polishing(shape.picture("", dye))).frame(polish);
    // Knife, brush and piping bag share the name `knif`, the one both helpers were given, so their
    // frames must not overlap.
    t.add("knif", heldAt(art("stepgame/cutting/brush"), {0, 14}, 1, 30)).frame(polish);
    t.add(shape.picture("", dye)).from(pipe);
    t.add("circleMC", piping()).from(pipe);
    t.add("knif", heldAt(art("props/tools/piping_bag", palette::pink), {0, 130}, 0.8, 30)).frame(pipe);
    t.add("tip", hintClip(stirHint(pearlRingRadius, pearlRingRadius))).frames(polish, pipe);
    t.script(polish, &CutPattern::armRub).script(pipe, &CutPattern::armRub);

    Timeline waking("Face", 12);
    waking.add(art("stepgame/cutting/face")).scale(0.1).key(12, Ease::Back).scale(1);
    t.add(playedOnce(waking)).frame(end);
    t.script(end, &CutPattern::playSceneOn);
    return t;
}

void CutPattern::armLine() {
    lineCutHelp.setData(*cutMC);
}

void CutPattern::armRub() {
    stop();
    // Polishing and piping each place their own circleMC, so it is looked up afresh on each of the
    // two frames.
    circleHelp.setData(clip("circleMC"));
}

void CutPattern::playSceneOn() {
    stop();
    // The first ancestor is the holder and the second the scene, which is stopped on its cutting
    // frame. Another clip in between would make this play the wrong one.
    ancestor<Clip>()->ancestor<Clip>()->play();
}

Symbol cutPatternHolder() {
    return Symbol([] {
        const auto& chosen = quarnel::DataVo::instance();
        Timeline t("CutPatternHolder", 3);
        for (int pattern = 1; pattern <= 3; ++pattern) {
            // The pattern number is also the frame number, so selectBowIndex can serve as the
            // starting frame.
            t.add("pattern", make<CutPattern>(chosen.selectSQIndex, pattern)).frame(pattern);
        }
        return startingOn(chosen.selectBowIndex, std::move(t)).create();
    });
}

}  // namespace stepgame
