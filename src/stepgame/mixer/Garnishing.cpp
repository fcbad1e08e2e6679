/*
 * Builds the last steps of the mixer scene: jellies are dragged to the tower, banana slices and a
 * piping bag are tapped, and the chocolate figure is dragged on top. The steps share one pattern:
 * a look slides in, an arm call ties it to a frame and a gesture, and from the next frame a clip
 * carries on from there. Poses on the tower are local to it and go through onStage() before they
 * are used in these clips.
 */
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "stepgame/Arming.h"
#include "stepgame/Fillings.h"
#include "stepgame/Utensils.h"
#include "stepgame/cutting/ChocolateShape.h"
#include "stepgame/mixer/MixerStory.h"
#include "stepgame/mixer/TowerSetting.h"
#include "stepgame/tower/Tower.h"

namespace stepgame::mixer {

using namespace engine;
using namespace props;

namespace {

constexpr int bananaFrame = 155;
constexpr int pipingFrame = 156;
constexpr int figureFrame = 177;

/// Small things wait on a dish and then hop, one after the other, to their places round the tower.
struct Serving {
    // onDish is relative to the dish, onTower to the tower.
    struct Piece {
        Art look;
        Point onDish;
        Pose onTower;
    };

    Symbol dish;
    std::vector<Piece> pieces;

    // Uses the scale of 0.8 from which served() starts, so the change from one to the other does
    // not show.
    Symbol waiting() const {
        Timeline t("Serving");
        t.add(dish);
        for (const Piece& piece : pieces) t.add(piece.look).at(piece.onDish).scale(0.8);
        return t;
    }

    Symbol served(Point dishPlace) const {
        constexpr int frames = 38;
        constexpr int flight = 12;
        Timeline t("Serving", frames);
        t.add(dish).at(dishPlace).key(frames - 14).key(frames, Ease::In).at(offLeft);
        // Starts are 3 frames apart, and a piece takes 12 frames to fly and 6 to settle. Seven
        // jellies start on frames 2 to 20, so the last lands on 32 and settles on 38, the final
        // frame; an eighth would be cut short. The dish begins to leave on 24, when the last jelly
        // is already in the air.
        int start = 2;
        for (const Piece& piece : pieces) {
            trace(t, piece.look, 1, frames, [&](int frame) {
                const double way = progress(frame, start, start + flight);
                // Begins when the flight is over. A wobble of 0.1 makes the piece 1.1 times as
                // wide and 0.9 times as high.
                const double wobble = 0.25 * hump(progress(frame, start + flight, start + flight + 6));
                Pose pose = between(poseAt(dishPlace + piece.onDish, 0.8), onStage(piece.onTower), way);
                pose.y -= 130 * hump(way);
                pose.scaleX *= 1 + wobble;
                pose.scaleY *= 1 - wobble;
                return pose;
            });
            start += 3;
        }
        return playedOnce(t);
    }
};

Symbol dish(Color colour, double scale) {
    Timeline t("Dish");
    t.add(art("props/vessels/plate", colour)).scale(scale);
    return t;
}

Serving jellies() {
    Serving serving{dish(palette::pink, 0.95), {}};
    for (int item = 1; item <= colourCount; ++item) {
        // Items 1 to 4 form a row at x -114, -38, 38 and 114. Items 5 to 7 stand lower, at -80, 0
        // and 80.
        const Point onDish = item <= 4 ? Point{76.0 * item - 190, -40} : Point{80.0 * (item - 6), -2};
        serving.pieces.push_back({jelly(item), onDish, tower::jellyPose(item)});
    }
    return serving;
}

Serving bananaSlices() {
    Serving serving{dish(palette::blue, 0.7), {}};
    for (int index = 0; index < tower::bananaCount; ++index) {
        // The slices zigzag, 34 apart, with the even ones 14 higher than the odd ones.
        const Point onDish{34.0 * index - 85, index % 2 ? -6.0 : -20.0};
        serving.pieces.push_back({tower::bananaSlice(), onDish, tower::bananaPose(index)});
    }
    return serving;
}

void addServings(Timeline& t) {
    const Point besideTower{towerPose.x - 330, towerPose.y - 130};
    slideIn(t, jellies().waiting(), handyPlace, jellyFrame);
    armDragToTower(t, jellyFrame, jellies().waiting(), handyPlace, placeOf(towerPose) - Point{0, 90});
    // The jellies were dragged, so fromHand() leads into their clip. The bananas are tapped where
    // they stand, and their clip starts at that same place.
    fromHand(t.add(jellies().served(besideTower)).from(jellyFrame + 1).passive(), besideTower);

    const Point bananaPlace{300, 630};
    slideIn(t, bananaSlices().waiting(), bananaPlace, bananaFrame);
    armTap(t, bananaFrame, {.look = bananaSlices().waiting(), .at = bananaPlace});
    t.add(bananaSlices().served(bananaPlace)).from(bananaFrame + 1).passive();
}

void addPiping(Timeline& t) {
    constexpr Point place{190, 470};
    constexpr Point tip{0, 130};
    constexpr double lying = -80;
    constexpr int squeeze = 9;
    const Art bag = art("props/tools/piping_bag", Dye::of(0xFFF3DC));
    const Symbol look = lyingDown(bag, lying, 70);
    slideIn(t, look, place, bananaFrame);
    // The bag slides in along with the bananas but is tapped one frame later, hence the earlier
    // frame for since.
    armTap(t, pipingFrame, {.look = look, .at = place, .since = bananaFrame});

    Timeline piping("Piping", 46);
    Timeline rosettes("Rosettes", 46);
    Placement& hand = piping.add(bag).at(place).rotate(lying);
    // Rosettes start 9 frames apart. Four would start on 8, 17, 26 and 35, the last being done on
    // 41; a fifth would run past the 46 frames of both clips.
    int frame = 8;
    for (const Pose& local : tower::rosettePoses()) {
        const Pose rosette = onStage(local);
        const Point foot = placeOf(rosette) + Point{0, 18};
        // The tip, not the bag's origin, is held to the rosette's foot. In six frames it rises by
        // 44 while the bag narrows to 0.84 and the rosette grows; the three frames left take it to
        // the next foot.
        hand.key(frame).pose(pinned(poseAt({}, 1, -16), tip, foot));
        hand.key(frame + squeeze - 3).pose(pinned({0, 0, 0.84, 1, -16}, tip, foot - Point{0, 44}));
        rosettes.add(tower::rosette()).from(frame).at(foot).scale(0.2).key(frame + squeeze - 3).pose(rosette);
        frame += squeeze;
    }
    hand.key(piping.frameCount(), Ease::In).at(420, -170);
    t.add(playedOnce(rosettes)).from(pipingFrame + 1).passive().tier(Tier::Hint);
    t.add(playedOnce(piping)).from(pipingFrame + 1).passive().tier(Tier::Hint);
}

void addFigure(Timeline& t) {
    const Pose seat = onStage(tower::figurePose());
    Timeline look("Figure");
    // Has its size on the tower from the start, so it does not change when it lands.
    look.add(chosenChocolateFigure()).scale(seat.scaleX);
    slideIn(t, look, handyPlace, figureFrame);
    armDragToTower(t, figureFrame, look, handyPlace, top());

    Timeline landing("LandingFigure", lastFrame - figureFrame);
    Placement& figure = landing.add(look).at(placeOf(seat)).by(0, -70).rotate(-10);
    squash(figure.key(6).by(0, -16).rotate(8).key(11, Ease::In).at(placeOf(seat)).rotate(0), 80);
    fromHand(t.add(playedOnce(landing)).from(figureFrame + 1).passive(), placeOf(seat) - Point{0, 70});
    // The landing clip starts on figureFrame + 1, so its frame 11, on which the figure touches its
    // seat, falls on this frame of the scene.
    t.add(sparkleBurst(260)).from(figureFrame + 11).at(placeOf(seat));
}

}  // namespace

void addGarnishing(Timeline& t) {
    addServings(t);
    addPiping(t);
    addFigure(t);
}

}  // namespace stepgame::mixer
