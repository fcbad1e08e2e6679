/*
 * Feeds Qt touch and mouse events into PointerInput and checks which pointer events reach the
 * stage. The window is taken as half the stage's size, so every expected x is twice the one sent.
 * Each event is noted in heard as its type and whole x.
 */
#include <QTouchEvent>

#include <gmock/gmock.h>

#include "desktop/PointerInput.h"
#include "players/Player.h"

namespace desktop {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Pointing : testing::Test, Tracked {
    Pointing() {
        for (const auto type : {events::move, events::press, events::release}) {
            game.stage().on(type, *this, [this](Event& e) {
                heard.push_back(std::string(e.type) + " " + std::to_string(int(e.position.x)));
            });
        }
    }

    // The position is given twice, for the scene and for the screen.
    static QEventPoint finger(int id, QEventPoint::State state, double x) {
        return {id, state, {x, 10}, {x, 10}};
    }

    void touch(QEvent::Type type, const QList<QEventPoint>& points) {
        QTouchEvent event(type, QPointingDevice::primaryPointingDevice(), {}, points);
        input.handle(event, halfSize);
    }

    void moveMouse(double x) {
        QMouseEvent event(QEvent::MouseMove, {x, 10}, {x, 10}, Qt::NoButton, {}, {});
        input.handle(event, halfSize);
    }

    const QSizeF halfSize{640, 384};
    players::Player game;
    PointerInput input{game.stage(), [] {}};
    std::vector<std::string> heard;
};

TEST_F(Pointing, OnlyTheFirstFingerCounts) {
    using enum QEventPoint::State;
    touch(QEvent::TouchBegin, {finger(7, Pressed, 100)});
    touch(QEvent::TouchUpdate, {finger(7, Stationary, 100), finger(8, Pressed, 300)});
    // Finger 8 comes first in the list, so the finger must be followed by its id and not by its
    // place. The touch ends for the game when finger 7 lifts, although 8 stays down.
    touch(QEvent::TouchUpdate, {finger(8, Updated, 310), finger(7, Updated, 110)});
    touch(QEvent::TouchUpdate, {finger(7, Released, 110), finger(8, Stationary, 310)});
    touch(QEvent::TouchEnd, {finger(8, Released, 310)});
    EXPECT_THAT(heard, ElementsAre("move 200", "press 200", "move 220", "release 220"));
}

TEST_F(Pointing, ACancelledTouchIsReleased) {
    touch(QEvent::TouchBegin, {finger(1, QEventPoint::Pressed, 100)});
    // A cancellation carries no points, so the release has to use the last known position.
    touch(QEvent::TouchCancel, {});
    EXPECT_EQ(heard.back(), "release 200");
}

TEST_F(Pointing, QuickMovesAreMergedWhileTheCarriedObjectFollowsEach) {
    Node& carried = game.stage().emplace<Node>();
    game.stage().startDrag(carried);
    // All 50 moves arrive without a pause. The carried node follows each one at once, but the
    // stage hears only the first; the last, 50 doubled to 100, is delivered when time passes.
    for (int x = 1; x <= 50; ++x) moveMouse(x);
    EXPECT_EQ(carried.x(), 100);
    EXPECT_THAT(heard, ElementsAre("move 2"));
    game.waitRealTime(40);
    EXPECT_THAT(heard, ElementsAre("move 2", "move 100"));
}

}  // namespace
}  // namespace desktop
