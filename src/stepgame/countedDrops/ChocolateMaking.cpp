/*
 * Builds the clips in which squares of chocolate are weighed, melted, poured and smoothed. They
 * share one glass bowl and one way of heaping squares, so the bowl keeps its look as one clip
 * takes over from another. Places come from the header's stage constants, which the scene also
 * uses for its own pieces. Several clips begin where the scene leaves off, so a place or frame
 * changed here may need its match changed there.
 */
#include "stepgame/countedDrops/ChocolateMaking.h"

#include "props/Bowl.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "stepgame/Looks.h"

namespace stepgame::chocolate {

using namespace engine;
using namespace props;

namespace {

constexpr double squareScale = 1.3;

Art squarePicture() {
    return art("props/ingredients/chocolate_square", palette::chocolate);
}

Vessel vessel() {
    return glassBowl(1.4);
}

// Takes 0 to 4 squares, one for each spot; a higher number would read past the array. The spots
// fill in a fixed order, so a heap of three is the heap of two with one more on it.
Contents pile(int squares) {
    constexpr Point spots[] = {{-0.62, -1.9}, {0.62, -1.9}, {-1.05, -5.2}, {0.95, -5.2}};
    Contents contents{0, palette::chocolate};
    for (int i = 0; i < squares; ++i)
        contents.things.push_back({squarePicture(), spots[i], 1.15, i % 2 ? -16.0 : 18.0});
    return contents;
}

Contents melted() {
    return {0.75, palette::chocolate};
}

}  // namespace

Art picture(const std::string& name) {
    return art("stepgame/chocolate/" + name);
}

Symbol square() {
    Timeline t("Square");
    t.add(squarePicture()).scale(squareScale);
    return t;
}

Point squarePlace(int index, double spread) {
    // Indices 0 and 1 are the upper row and 2 and 3 the lower, with even ones on the left. Index 3
    // at spread 1 lies at 1030 + 92, 540 + 78, which is 1122, 618.
    const Point corner{index % 2 ? 1.0 : -1.0, index < 2 ? -1.0 : 1.0};
    return barPlace + between(Point{corner.x * 47, corner.y * 45}, {corner.x * 92, corner.y * 78}, spread);
}

Symbol bar() {
    Timeline t("Bar");
    // squarePlace answers in stage coordinates, so barPlace is taken off again to centre the bar
    // on its own origin.
    for (int i = 0; i < squareCount; ++i) t.add(square()).at(squarePlace(i, 0) - barPlace);
    return t;
}

Symbol wrapperTearing() {
    Timeline t("TornWrapper", 14);
    for (double half : {-1, 1}) {
        Placement& piece =
            t.add(picture("wrapper")).at(barPlace).crop({-140, half < 0 ? -130.0 : 0.0, 280, 130});
        piece.key(8, Ease::Out)
            .by(70, 110 * half)
            .rotate(16 * half)
            .key(14, Ease::In)
            .by(360, 0)
            .rotate(40 * half);
    }
    return playedOnce(t);
}

Symbol bowl(int squares) {
    return vessel().holding(pile(squares));
}

Symbol weighedBowl() {
    std::vector<Symbol> fillings;
    // The empty bowl comes first, so n squares are on frame n + 1.
    for (int squares = 0; squares <= squareCount; ++squares) fillings.push_back(bowl(squares));
    Timeline t("WeighedBowl", 14);
    t.add(zone(330, 380));
    squash(t.add("bowl", looks("Squares", fillings)).key(2), vessel().foot(), 10);
    t.stop(1);
    return t;
}

Symbol counter() {
    // Frames not overwritten below keep the nought, frame 10 among them.
    std::vector<Symbol> digits(10, picture("digit_0"));
    for (int count = 1; count <= squareCount; ++count)
        digits[count - 1] = picture("digit_" + std::to_string(count));
    Timeline t("Counter");
    t.add(picture("display"));
    t.add("aa", looks("Digit", digits)).at(24, 0).showing(10);
    return t;
}

Symbol melting() {
    constexpr int frames = 44;
    constexpr int landing = 10;
    Timeline contents("MeltingBowl", frames);
    Bowl(vessel(), pile(squareCount)).change(landing + 3, frames, melted()).addTo(contents);
    Timeline t("Melting", frames);
    Placement& hop = trace(t, contents, 1, landing, [](int frame) {
        // The offset shrinks from the scale's distance, 410 and -56, to nothing on frame 10, so
        // the clip can sit at the warmer from the start.
        const double way = progress(frame, 0, landing, Ease::InOut);
        return poseAt(between(onScale - onWarmer, {}, way) - Point{0, 90 * hump(way)});
    });
    squash(hop.until(frames).inStep(), vessel().foot());
    t.add(steam(170)).from(landing + 6).at(0, -30).alpha(0).key(frames).alpha(1);
    return playedOnce(t);
}

Symbol pouringOntoTray(int frames) {
    const Move move{.first = 1, .last = frames, .start = 5, .end = frames - 6, .to = Point{-160, 300}};
    const Pourable bowl(vessel(), melted(), {0, palette::chocolate});
    const Target target{trayPlace, 170};
    // Worked out from the same bowl, move and target that pour() gets, so that the lump grows just
    // while the chocolate lands.
    const Landing landing = landingOf(bowl, move, target);
    Timeline t("Pouring", frames);
    t.add(picture("lumpy"))
        .from(landing.first)
        .at(trayPlace)
        .scale(0.15)
        .key(landing.last, Ease::Out)
        .scale(1);
    pour(t, bowl, move, target);
    return t;
}

Symbol paletteKnife() {
    Timeline t("PaletteKnife");
    t.add(art("props/tools/palette_knife", palette::blue)).at(-40, -66).rotate(-32);
    return t;
}

Symbol smoothing() {
    constexpr int swept = 16;
    constexpr double reach = 236;
    Timeline t("Smoothing", swept + 10);
    t.add(picture("lumpy")).until(swept).at(trayPlace);
    // The crop widens from 0 to 472 by frame 16 while the knife travels the same 472, so the
    // smooth part ends at the knife.
    t.add(picture("smooth"))
        .at(trayPlace)
        .crop({-reach, -90, 0, 180})
        .key(swept)
        .crop({-reach, -90, 2 * reach, 180});
    Placement& knife = t.add(paletteKnife()).until(swept + 9).at(trayPlace - Point{reach, 0});
    knife.key(swept).by(2 * reach, 0).key(swept + 9, Ease::In).by(520, -320).rotate(40);
    t.add(twinkles(Rect::around(trayPlace, 420, 130))).from(swept);
    return playedOnce(t);
}

}  // namespace stepgame::chocolate
