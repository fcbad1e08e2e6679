/*
 * Builds the clips of the stage on which a shape is cut from a chocolate sheet and then decorated.
 * One long clip, `shapeCutBowl`, carries the main sequence: shape buttons, cutting, the sheet
 * sliding away and the topping panel coming in. Its cues call into `TopperStage` at the end of
 * each phase. Shapes are numbered from 1, and those numbers serve as frames and as parts of names
 * throughout.
 */
#include "props/Motion.h"
#include "props/Move.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/Looks.h"
#include "recipes/cakes/Choices.h"
#include "recipes/topper/Topper.h"
#include "recipes/topper/TopperStage.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

Art shapePicture(const std::string& kind, Shape shape, Color dye) {
    return art("recipes/topper/" + kind + "_" + nameOf(shape), dye);
}

Symbol cutter(Shape shape) {
    // One dye for each shape. As the shapes count from 1, the first takes index 0; a further shape
    // without a dye would make `at` throw.
    constexpr std::array dyes{palette::pink, palette::blue, palette::green};
    // The zone lets a press in its open middle take it.
    return group(
        {zone(190, 190), shapePicture("cutter", shape, dyes.at(static_cast<std::size_t>(shape) - 1))});
}

Symbol restingCutter() {
    Timeline t("Cutter", 2);
    t.add(shadow(220, 70)).frame(1);
    t.add("a", shapeDisplay(cutter)).frame(1).at(0.7, 4.3);
    t.stop(1);
    return t;
}

Symbol shapeCut(Shape shape) {
    // The cutter arrives from frame 3, presses from 7 to 14 and is gone after 18. Its end point is
    // given relative to the piece, which is the clip's origin.
    const props::Move move{.first = 3,
                           .last = 18,
                           .start = 7,
                           .end = 14,
                           .to = TopperStage::cutterLifted - TopperStage::pieceInSheet};
    const auto pressing = [](int frame) {
        // At frame 7 it hovers 34 above the piece; from frame 10 on it is fully sunk, at -34 + 24
        // = -10, and only the tilt still changes.
        const double sunk = progress(frame, 7, 10, Ease::Out);
        return poseAt({0, -34 + 24 * sunk}, 1, 5 * sunk * hump((frame - 8) / 2.0));
    };
    Timeline t("ShapeCut", 19);
    t.add(shapePicture("mark", shape, palette::cream)).frames(2, 8);
    // The piece starts to fade in on frame 8, the last one of the mark, so the place is not bare
    // in between.
    t.add(barePiece(shape, colours::chocolate)).from(8).alpha(0).key(13).alpha(1);
    // Arriving, pressing and leaving meet in the same poses at frames 7 and 14; without that the
    // cutter would jump.
    arrive(t, cutter(shape), move, pressing(move.start));
    trace(t, cutter(shape), move.start, move.end, pressing);
    leave(t, cutter(shape), move, pressing(move.end));
    t.stop(1).stop(19);
    loopOn(t, 7, 13, "cut");
    callOn(t, 18, &TopperStage::shape_obj_Twen);
    return t;
}

Symbol marks() {
    Timeline t("ShapeCuts");
    for (Shape shape : shapes) t.add(numbered("a", static_cast<int>(shape)), shapeCut(shape));
    return t;
}

Symbol slab(Point pieceAt) {
    Timeline t("Slab", 1 + shapes.size());
    t.add(chocolateTray().look);
    t.add(chocolateSheet().look);
    for (Shape shape : shapes) {
        // Frame 1 is the whole sheet, so the hole of shape 1 is on frame 2.
        t.add(shapePicture("hole", shape, colours::chocolate)).frame(1 + static_cast<int>(shape)).at(pieceAt);
    }
    t.stop(1);
    return t;
}

Symbol toppingPages(Shape shape) {
    std::vector<Symbol> items;
    for (int topping = 1; topping <= toppingCount; ++topping) {
        Timeline sample("Sample");
        // Frame 1 of the piece is bare, so topping 1 is shown by frame 2.
        sample.add(toppedPiece(shape, colours::chocolate)).showing(topping + 1);
        items.emplace_back(sample);
    }
    return pages(items, palette::violet);
}

Symbol toppingPanel() {
    Timeline t("ToppingPanel", shapes.size());
    addShelf(t, palette::violet);
    // The frame picks the pages for the shape that was cut; all share one name, so whoever looks
    // them up need not know the shape.
    for (Shape shape : shapes) t.add("sha", toppingPages(shape)).frame(static_cast<int>(shape));
    addArrows(t);
    followShape(t);
    return t;
}

Symbol shapeCutBowl() {
    const Point origin = chocolateTray().at;
    // Places are given on the stage, and taking off the tray's place turns them into this clip's
    // coordinates.
    const Point pieceAt = TopperStage::pieceInSheet - origin;
    Timeline t("ShapeCutBowl", 58);
    // The sheet waits until frame 29 and slides 760 to the right by frame 41. The panel starts on
    // the next frame, so the two do not overlap.
    t.add("choco_mv", slab(pieceAt)).until(41).key(29).key(41, Ease::In).by(760, 0);
    t.add("shapes", marks()).until(41).at(pieceAt);
    t.add("hit", zone(470, 220)).until(29);
    // The buttons get the same frames 22 and 29 as the first two cues below, so these must be
    // changed together.
    addShapeButtons(t, cutter, {2, 22, 29, Point{300, 500} - origin, 160, palette::violet});
    Placement& panel = t.add("panel_mc", toppingPanel()).from(42).at(Point{-460, 455} - origin).scale(1.12);
    panel.key(58, Ease::Out).at(Point{440, 455} - origin);
    t.stop(1);
    endOn(t, 22, &TopperStage::select_shape);
    endOn(t, 29, &TopperStage::cut_shape);
    endOn(t, 41, &TopperStage::shape_aft_twn);
    endOn(t, 58, &TopperStage::twn_done);
    // Shares frame 58 with `twn_done`, at which point the panel has reached its place.
    callOn(t, 58, &TopperStage::panel_func);
    return t;
}

Symbol shapePlate() {
    Timeline pieces("Pieces", shapes.size());
    for (Shape shape : shapes) {
        const int number = static_cast<int>(shape);
        // Shape and topping are chosen separately: the frame of `shape_mv` picks the shape, and
        // the frame of the piece inside picks the topping.
        pieces.add(numbered("s", number), toppedPiece(shape, colours::chocolate)).frame(number);
    }
    pieces.stop(1);

    Timeline t("ShapePlate");
    t.add(topperPlate());
    // Starts transparent, so the plate is empty when it first appears.
    t.add("shape_mv", pieces).at(0, -4).alpha(0);
    return t;
}

}  // namespace

void addTopperStage(Timeline& root) {
    Layout stage(root, 23);
    stage.add("bowl_mc1", onDemand(shapeCutBowl)).at(chocolateTray().at);
    stage.add("shape_plate", onDemand(shapePlate)).at(offLeft, 527);
    stage.add("shape_mc", restingCutter()).at(offLeft, 500);
    stage.add("dummy_shape", shapeDisplay(cutter)).hidden();
    for (Shape shape : shapes) {
        stage.add(numbered("cutChoco", static_cast<int>(shape)), barePiece(shape, colours::chocolate))
            .hidden();
    }
    stage.add("done_mc", doneButton()).at(offRight, 661.95);
    stage.behaviour<TopperStage>();
}

}  // namespace recipes
