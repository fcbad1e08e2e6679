/*
 * Offers two chocolates and then three shapes, and hands over to the cutting pattern for the
 * chosen pair. The timeline stops at each offer until a click stores the choice in DataVo and
 * plays on. It stops again on frame 40, where the pattern inside the holder does its work and then
 * restarts it. Pieces that depend on a choice read DataVo when they are created, so each has to
 * come on after its choice was made.
 */
#include "stepgame/cutting/CuttingScene.h"

#include "engine/Text.h"
#include "engine/Tweens.h"
#include "props/Buttons.h"
#include "props/Sparkles.h"
#include "quarnel/DataVo.h"
#include "stepgame/Arming.h"
#include "stepgame/cutting/CutPattern.h"

namespace stepgame {

using namespace engine;
using namespace props;
using quarnel::DataVo;

namespace {

constexpr int chocolateFrame = 13;
constexpr int shapeFrame = 34;
constexpr int cutFrame = 40;
constexpr int lastFrame = 50;
constexpr Point middle{640, 388};
constexpr double offeredScale = 0.6;

std::string buttonName(int number) {
    return numbered("mc", number);
}

Art board() {
    return art("stepgame/cutting/round_board");
}

Art sheet(int chocolate) {
    return art("stepgame/cutting/sheet", chocolateDye(chocolate));
}

/// A few squares tell what the sheet is made of.
Symbol offered(int chocolate) {
    const Art square = art("props/ingredients/chocolate_square", chocolateDye(chocolate));
    Timeline t("OfferedSheet");
    t.add(sheet(chocolate));
    t.add(square).at(-64, -20).scale(2.3).rotate(-14);
    t.add(square).at(66, 36).scale(2.3).rotate(12);
    return t;
}

void addChocolateChoice(Timeline& t) {
    const std::vector<Point> places{middle - Point{200, 0}, middle + Point{200, 0}};
    t.add(board()).from(14).at(middle.x, 1120).key(24, Ease::Out).at(middle);
    for (int chocolate : {1, 2}) {
        const Point place = places[chocolate - 1];
        // The discs leave after frame 25 and the shape tiles come on 26, because both use the
        // names mc1 and mc2.
        Placement& disc =
            t.add(buttonName(chocolate), button(offered(chocolate))).until(25).scale(offeredScale);
        // The discs roll in from beyond the sides: for the left one, 440 - 200 * 3.2 = -200, and
        // for the right one 1480. selectSQHandler sends the refused disc back to the same x.
        disc.at(place + (place - middle) * 3.2)
            .rotate(120)
            .key(chocolateFrame - 1, Ease::Out)
            .at(place)
            .rotate(0);
    }
    t.add("tip2", choiceHint(places)).frame(chocolateFrame).at(16, 30);
    t.add("showMC", looks("FirstChoiceDisplay", {sheet(1), sheet(2)}))
        .frames(chocolateFrame, cutFrame - 1)
        .hidden()
        .setUp([](Node& display) {
            dynamic_cast<Clip&>(display).gotoAndStop(DataVo::instance().selectSQIndex);
        });
}

void addShapeChoice(Timeline& t) {
    const std::vector<Point> places{{1100, 186}, {1140, 392}, {1100, 598}};
    for (int pattern : {1, 2, 3}) {
        // The timeline is built before any chocolate is chosen, so the figure is wrapped in a
        // function that reads the choice on creation.
        const Symbol figure([pattern] {
            return group({board(), chocolateFigure(DataVo::instance().selectSQIndex, pattern)}).create();
        });
        Placement& tile =
            t.add(buttonName(pattern), button(fitted(figure, 196, 196))).frames(26, cutFrame - 1);
        // The tiles arrive one after another, on frames 31, 32 and 33, and are at rest when the
        // choice opens on 34.
        tile.at(places[pattern - 1] + Point{300, 0}).key(30 + pattern, Ease::Back).by(-300, 0);
        tile.key(shapeFrame).key(cutFrame - 1, Ease::In).by(300, 0);
    }
    t.add("tip2", choiceHint(places)).frame(shapeFrame).at(16, 30);
}

}  // namespace

CuttingScene::CuttingScene() : StepScene(timeline(), {.sounds = {"Yeti"}}) {}

Timeline CuttingScene::timeline() {
    Timeline t("CuttingScene", lastFrame);
    t.add(art("stepgame/cutting/worktop"));
    addChocolateChoice(t);
    addShapeChoice(t);
    // Comes on one frame after the shape choice, when both numbers that the holder reads are
    // stored. It is opaque by frame 39, the last on which the plain sheet below is placed.
    Placement& holder = t.add("holder", cutPatternHolder()).from(shapeFrame + 1).at(middle).alpha(0.2);
    holder.key(cutFrame - 1).alpha(1).key(cutFrame);
    holder.key(45).scale(1.14).rotate(8).key(lastFrame).scale(1).rotate(0);
    t.add(sparkleBurst(340)).from(cutFrame + 1).at(middle);
    t.script(chocolateFrame, &CuttingScene::init).script(shapeFrame, &CuttingScene::init2).stop(cutFrame);
    winOn(t, lastFrame);
    return t;
}

void CuttingScene::offer(int count, Choice choose) {
    stop();
    for (int number = 1; number <= count; ++number) {
        child(buttonName(number)).on(events::click, *this, [=, this] {
            // Taking the listener off every button first means that a second click can't change
            // the choice while the timeline moves on.
            for (int other = 1; other <= count; ++other) child(buttonName(other)).off(events::click, *this);
            (this->*choose)(number);
            play();
        });
    }
}

void CuttingScene::selectSQHandler(int chocolate) {
    DataVo::instance().selectSQIndex = chocolate;
    Node& chosen = child(buttonName(chocolate));
    Clip& display = clip("showMC");
    display.gotoAndStop(chocolate);
    // The display takes over the disc's place and size before it is shown, so that the sheet seems
    // to grow out of the button.
    display.setPose(chosen.pose());
    display.visible = true;
    chosen.visible = false;
    burstSparkles(*this, chosen.position(), 170);
    tween(display, 0.5, {.x = middle.x, .y = middle.y, .scaleX = 1, .scaleY = 1}, Ease::InOut);
    // 3 - chocolate is the other disc: 2 for 1 and 1 for 2.
    tween(child(buttonName(3 - chocolate)), 0.35, {.x = chocolate == 1 ? 1480 : -200}, Ease::In);
}

void CuttingScene::selectBowIndexHandler(int pattern) {
    DataVo::instance().selectBowIndex = pattern;
}

}  // namespace stepgame
