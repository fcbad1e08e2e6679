/*
 * Lays out the frames from the carton of cream to the mixer's departure. The player's drags,
 * stirring and taps are armed on fixed frames, and the pictures between them are placed to start
 * one frame after each. The bowl is handed from one placement to the next: addCream shows it
 * first, then one pour for each flavour, until the switch-off frame. The frame constants and the
 * table of flavours therefore have to be changed together.
 */
#include "props/Bowl.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "stepgame/Arming.h"
#include "stepgame/mixer/MixerStory.h"
#include "stepgame/mixer/StandMixer.h"

namespace stepgame::mixer {

using namespace engine;
using namespace props;

namespace {

constexpr int stirStart = 20;
constexpr int stirEnd = 40;
constexpr int switchOnFrame = 42;
constexpr int lidFrame = 43;
constexpr int mixerGoneFrame = 115;
constexpr double dialOnAngle = 130;
constexpr Color runnyCream = 0xFFEDBE;
constexpr Color creamWhite = 0xFFF8EA;
constexpr Point cartonPlace{660, 550};
// At (560, 320) on the stage. The lifted pack hovers here and the pour starts from here, so the
// pack does not jump when it is tipped.
constexpr Point overTheBowl = mixerPlace + Point{270, -230};
constexpr Point wayOut{700, -170};

/// One tap lifts it to the bowl and a second tips it in.
struct Flavour {
    Ingredient pack;
    Point place;
    int liftFrame;
    int tipFrame;
    /// The last frame on which the bowl shows this pour.
    int shownUntil;
    Thing inTheCream;
};

Thing sprinkled(Point spot) {
    return {art("props/effects/sprinkles"), spot, 1.1};
}

Contents whipped() {
    return {0.9, creamWhite, {peaks(creamWhite)}};
}

// Each shownUntil is the tipFrame of the next flavour, because that one's bowl takes over a frame
// later: 53 to 72, 73 to 92, then 93 to 105. A gap would leave the scene without a bowl, and an
// overlap would draw two.
std::vector<Flavour> flavours() {
    constexpr Point besideTheWhisk{0.6, 0};
    return {{ingredients::icingSugar, {840, 550}, 44, 52, 72, heap(palette::white, besideTheWhisk, 0.7)},
            {ingredients::vanilla, {1000, 564}, 64, 72, 92, puddle(0xC98F4A, besideTheWhisk, 0.6)},
            {ingredients::sprinkles, {1140, 564}, 84, 92, switchOffFrame, sprinkled(besideTheWhisk)}};
}

/// Stands until the bowl has been taken, then leaves to the left.
void addMachinePiece(Timeline& t, const std::string& name, const Symbol& piece, int first, int last) {
    Placement& placed = t.add(name, piece).frames(first, last).at(mixerPlace).passive();
    // Pieces that last until the mixer is gone hold still up to frame 107 and then slide 480 to
    // the left by 115. Pieces that end sooner get no such keys.
    if (last >= mixerGoneFrame) placed.key(bowlDragFrame + 1).key(mixerGoneFrame, Ease::In).by(-480, 0);
}

void addMachine(Timeline& t) {
    addMachinePiece(t, {}, stand(), 1, mixerGoneFrame);
    // Three dials follow one another: still until the tap on 42, turning on from 43, and turning
    // back from 106. Each starts at the angle where the one before it stopped.
    addMachinePiece(t, {}, turningDial(0, 0), 1, switchOnFrame);
    addMachinePiece(t, {}, turningDial(0, dialOnAngle), switchOnFrame + 1, switchOffFrame);
    addMachinePiece(t, {}, turningDial(dialOnAngle, 0), bowlDragFrame, mixerGoneFrame);
    addMachinePiece(t, "runMC", lamps(), 1, lastFrame);
    addMachinePiece(t, {}, head(), 1, switchOffFrame);
    // The lamps are found by their name, which must match the one given above. They are held on
    // their first frame until the stirring starts.
    t.script(1, [](Clip& scene) { scene.clip("runMC").stop(); });
    t.script(stirStart, [](Clip& scene) { scene.clip("runMC").gotoAndPlay(1); });
}

/// The whisk follows the finger round the bowl, and later runs by itself.
void addWhisk(Timeline& t) {
    // Ten frames for a round, so the stirring from 20 to 40 takes the whisk round twice.
    constexpr int turn = (stirEnd - stirStart) / 2;
    addMachinePiece(t, {}, restingWhisk(), 1, stirStart - 1);
    t.add(circlingWhisk(turn)).frames(stirStart, stirStart + turn - 1).at(mixerPlace).passive().inStep();
    t.add(circlingWhisk(turn)).frames(stirStart + turn, switchOnFrame).at(mixerPlace).passive().inStep();
    addMachinePiece(t, {}, circlingWhisk(8), switchOnFrame + 1, switchOffFrame);
}

void addCream(Timeline& t) {
    // The tipFrame of the first flavour, whose own bowl is shown from 53 on.
    constexpr int lastShown = 52;
    Timeline story("MixerBowl", lastShown);
    const Move pouring{.first = 2, .last = stirStart, .start = 5, .end = 15, .to = wayOut};
    Bowl(bowl(), {}, mixerPlace)
        .pour(ingredients::cream, pouring, {0.7, runnyCream, {puddle(runnyCream, {0.55, 0}, 0.5)}})
        .blend(stirStart + 1, stirEnd, whipped())
        .addTo(story);
    t.add(story).until(lastShown).inStep().passive();
    t.add(sparkleBurst(200)).from(stirEnd).at(mixerPlace);
}

/// The pour plays by itself, for it outlasts the frames between two taps.
void addPour(Timeline& t, const Flavour& flavour, const Contents& after) {
    constexpr int poured = 28;
    constexpr int blended = 44;
    Timeline story("MixerBowl", blended);
    const Move move{.first = 1, .last = poured, .start = 5, .end = 21, .from = overTheBowl, .to = wayOut};
    // Each pour begins with plain whipped cream, so the blend before it has to end there too. Only
    // the last flavour is given another look to end with.
    Bowl(bowl(), whipped(), mixerPlace)
        .pour(flavour.pack, move, whipped().with(flavour.inTheCream))
        .blend(poured + 1, blended, after)
        .addTo(story);
    // The placement for the sugar has 20 frames, 53 to 72, while its story needs 44.
    addMotion(t, playedOnce(story), flavour.tipFrame + 1, flavour.shownUntil);
}

Symbol hovering(const Symbol& look) {
    Timeline t("Hovering", 40);
    // The first and last angles are both 0, so the swaying repeats without a jerk.
    t.add(look).key(10, Ease::Out).rotate(-6).key(30).rotate(6).key(40, Ease::In).rotate(0);
    return t;
}

void armFlavour(Timeline& t, const Flavour& flavour) {
    const Art pack = flavour.pack.full();
    armTap(t, flavour.liftFrame, {.look = pack, .at = flavour.place, .since = 1});
    // The trace covers the frames strictly between the two taps, 45 to 51 for the sugar. The taps
    // draw the pack themselves at either end of the way, on the same two points that the arc
    // joins.
    trace(t, pack, flavour.liftFrame + 1, flavour.tipFrame - 1, [&](int frame) {
        const double way = progress(frame, flavour.liftFrame, flavour.tipFrame, Ease::InOut);
        return poseAt(between(flavour.place, overTheBowl, way) - Point{0, 90 * hump(way)}, 1,
                      -14 * hump(way));
    });
    armTap(t, flavour.tipFrame, {.look = hovering(pack), .at = overTheBowl, .shadow = false});
}

void armLid(Timeline& t, const Flavour& tin) {
    // The pack passed in must have a lidCentre, as it is dereferenced without a test.
    const Point place = tin.place + *tin.pack.lidCentre;
    t.add(tin.pack.looseLid()).until(lidFrame).at(place).passive();
    // The lid is already drawn by the line above, so the tap adds just an area to hit.
    armTap(t, lidFrame, {.look = nothing(), .at = place, .area = {170, 170}, .item = "bb"});
    Timeline flight("FlyingLid", 16);
    // The lid is hidden after frame 15, one frame before its last key, so it is gone when the
    // flight stops.
    flight.add(tin.pack.looseLid()).until(15).at(place).key(16, Ease::Out).by(260, -560).rotate(420);
    t.add(playedOnce(flight)).frames(lidFrame + 1, tin.shownUntil).passive();
}

}  // namespace

Vessel bowl() {
    return glassBowl(1.5);
}

// One of the three spots, (0.6, 0), is where the last flavour drops its sprinkles, so those stay
// in place while the others appear.
Contents finishedCream() {
    return whipped().with({sprinkled({-0.55, -0.1}), sprinkled({0.6, 0}), sprinkled({0, 0.2})});
}

void addWhipping(Timeline& t) {
    const std::vector<Flavour> all = flavours();
    addMachine(t);
    addCream(t);
    // The loop variable has to remain a reference: the last flavour is recognised by its address
    // in the vector, and a copy would not match.
    for (const Flavour& flavour : all)
        addPour(t, flavour, &flavour == &all.back() ? finishedCream() : whipped());
    addWhisk(t);
    addMachinePiece(t, {}, risingHead(), bowlDragFrame, mixerGoneFrame);

    for (const Flavour& flavour : all) armFlavour(t, flavour);
    armLid(t, all.front());
    // At (290, 500), the shared centre for dropping the carton and for stirring, 50 above the
    // bowl's origin.
    const Point mouth = mixerPlace - Point{0, 50};
    armDrag(t, 1,
            {.look = ingredients::cream.full(), .from = cartonPlace, .to = mouth, .target = {380, 340}});
    armStir(t, stirStart, stirEnd, {.at = mouth, .area = {440, 320}});
    // The dial is drawn by addMachine, so both taps are bare areas around (114, 458).
    for (int frame : {switchOnFrame, switchOffFrame})
        armTap(t, frame, {.look = nothing(), .at = mixerPlace + dialPlace, .area = {150, 150}});
}

}  // namespace stepgame::mixer
