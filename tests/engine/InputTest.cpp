/*
 * Checks which object the stage finds under a point and which events a press, move or release then
 * sends. The fixture puts a small scene called root on the stage. A test then either asks at() for
 * the path of the object found, or drives the pointer through the game and the stage and compares
 * the lines that note() gathered. Handlers are registered with an owner, mostly the fixture
 * itself. Because heard keeps growing, a test with two rounds clears it in between.
 */
#include <gmock/gmock.h>

#include "players/Player.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// The scene every test starts from: a floor over the whole stage, a button with a smaller icon at
// (200, 200), and an egg drawn at twice its size at (600, 400). What is added later lies on top,
// so (200, 200) finds the icon and not the floor.
struct InputTest : testing::Test, Tracked {
    players::Player game;
    std::vector<std::string> heard;

    InputTest() {
        Timeline button;
        button.add("face", zone(100, 100));
        button.add("icon", zone(20, 20));
        Timeline t;
        t.add("floor", zone(stageRect));
        t.add("button", button).at(200, 200);
        t.add("egg", group({art("props/ingredients/egg")})).at(600, 400).scale(2);
        game.stage().emplace<Clip>(t).name = "root";
    }

    std::string at(double x, double y) { return game.stage().targetAt({x, y}).path(); }
    // Names the object whose handler is running, not the one that was hit. A press on the icon
    // that has bubbled up is therefore noted as "press button" and then "press root".
    void note(Event& event) { heard.push_back(std::string(event.type) + " " + event.currentTarget->name); }
};

TEST_F(InputTest, TheSwitchesDecideWhoTakesThePointer) {
    struct Case {
        bool visible, self, children;
        double alpha;
        const char* expected;
    };
    Node& button = game.node("root.button");
    // Each row sets all four switches, so none inherits a state from the row before. Only visible
    // takes the whole button out of play; alpha 0 changes nothing. With takesPointer off the icon
    // is still found, with childrenTakePointer off the button answers in its place, and with both
    // off the point falls through to the floor.
    for (const Case& c :
         {Case{true, true, true, 1, "root.button.icon"}, Case{true, true, true, 0, "root.button.icon"},
          Case{false, true, true, 1, "root.floor"}, Case{true, false, true, 1, "root.button.icon"},
          Case{true, true, false, 1, "root.button"}, Case{true, false, false, 1, "root.floor"}}) {
        button.visible = c.visible;
        button.takesPointer = c.self;
        button.childrenTakePointer = c.children;
        button.setAlpha(c.alpha);
        EXPECT_EQ(at(200, 200), c.expected);
    }
}

TEST_F(InputTest, ATextFieldIsPressedOverItsBoxAloneButOnlyOnItsWordsAsAPart) {
    Timeline label;
    label.add("words", textField(600, 60, {.size = 30, .align = Align::Center}, "Hi"));
    Node& holder = game.stage().emplace<Clip>(label);
    holder.name = "label";
    holder.setPosition({340, 600});
    // Inside the 600 by 60 field, which starts at (340, 600), but far left of the centred "Hi",
    // whose middle is near x = 340 + 300 = 640.
    const Point beside{360, 630};
    const Point onTheWords{640, 630};
    EXPECT_EQ(at(beside.x, beside.y), "label.words");
    EXPECT_EQ(holder.stageBox().width, 600);

    // From here the holder answers for its field, and only the letters count as its shape.
    holder.childrenTakePointer = false;
    EXPECT_EQ(at(beside.x, beside.y), "root.floor");
    EXPECT_EQ(at(onTheWords.x, onTheWords.y), "label");
    // The filled box is in the holder's own coordinates, so the stage point is shifted first:
    // (640, 630) becomes (300, 30).
    const Rect filled = holder.filledBox();
    EXPECT_TRUE(filled.contains(onTheWords - Point{340, 600}) && filled.width < 60) << filled.width;
}

TEST_F(InputTest, APictureIsHitOnItsPaintButBoxedWholeAndHiddenThingsKeepTheirShape) {
    Node& egg = game.node("root.egg");
    const Rect box = egg.stageBox();
    // Four units inside the box, where the egg has no paint.
    const Point corner{box.x + 4, box.y + 4};
    EXPECT_EQ(at(600, 400), "root.egg");
    EXPECT_EQ(at(corner.x, corner.y), "root.floor");
    EXPECT_FALSE(egg.shapeContains(corner));

    // Hides the picture inside the group, not the group itself. The pointer now passes through,
    // while shape and box stay as they were.
    egg.children()[0]->visible = false;
    EXPECT_EQ(at(600, 400), "root.floor");
    EXPECT_TRUE(egg.shapeContains({600, 400}));
    EXPECT_EQ(egg.stageBox(), box);
}

TEST_F(InputTest, EventsBubbleByPriorityAndCanBeStopped) {
    Node& button = game.node("root.button");
    button.on(events::press, *this, &InputTest::note);
    // Registering the same method for the same owner a second time adds nothing: "press button" is
    // heard once per tap.
    button.on(events::press, *this, &InputTest::note);
    game.node("root").on(events::press, *this, &InputTest::note);
    button.on(
        events::press, *this, [this] { heard.push_back("first"); }, 10);
    game.tap(Point{200, 200});
    EXPECT_THAT(heard, ElementsAre("first", "press button", "press root"));

    heard.clear();
    // Priority 5 falls between the handler at 10 and the ones without a priority, so stopping here
    // silences the button's own note as well as root's.
    button.on(
        events::press, *this, [](Event& event) { event.stop(); }, 5);
    game.tap(Point{200, 200});
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(InputTest, ATouchIsAMoveThenAPressAndAClickNeedsBothEndsOnTheObject) {
    for (const auto type :
         {events::over, events::move, events::press, events::release, events::click, events::out}) {
        game.node("root.button").on(type, *this, &InputTest::note);
    }
    game.tap(Point{200, 200});
    EXPECT_THAT(heard,
                ElementsAre("over button", "move button", "press button", "release button", "click button"));

    heard.clear();
    // The pointer already rests here after the tap, so neither over nor move is sent again.
    // Letting go elsewhere gives the button an out, but no release and no click.
    game.press(Point{200, 200});
    game.stage().release({900, 700});
    EXPECT_THAT(heard, ElementsAre("press button", "out button"));
}

TEST_F(InputTest, AReleaseAlwaysReachesTheStage) {
    int releases = 0;
    game.stage().on(events::release, *this, [&] { ++releases; });
    game.node("root.button").on(events::click, *this, &InputTest::note);
    game.press(Point{200, 200});
    game.stage().release({-500, 2000});
    game.press(Point{200, 200});
    // Losing the foreground ends the open press: the stage gets its second release, and the button
    // still gets no click.
    game.runtime().notify(events::deactivate);
    EXPECT_EQ(releases, 2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, OneObjectAtATimeFollowsThePointerBetweenFrames) {
    game.node("root").setScale(2);
    // A dragged object is placed in its parent's coordinates. With root scaled by 2, the pointer
    // at (100, 60) puts the button at (50, 30).
    game.stage().startDrag(game.node("root.button"));
    game.stage().move({100, 60});
    // Starting a second drag ends the first, which is why the button stays at (50, 30) while the
    // egg goes to (150, 40).
    game.stage().startDrag(game.node("root.egg"));
    game.stage().follow({300, 80});
    EXPECT_EQ(game.node("root.button").position(), (Point{50, 30}));
    EXPECT_EQ(game.node("root.egg").position(), (Point{150, 40}));

    game.node("root.egg").remove();
    game.stage().move({10, 10});
    EXPECT_EQ(game.stage().carried(), nullptr);
}

TEST_F(InputTest, AHandlerMayRemoveItsOwnObject) {
    Node& button = game.node("root.button");
    const Weak<Node> watched(&button);
    // The button owns this handler and is removed while it runs. It has to live until the handler
    // returns, since its name is read after the removal, and the press must still travel on to
    // root. Once the tap is over nothing may keep it alive, which the weak reference shows.
    button.on(events::press, button, [&] {
        button.remove();
        heard.push_back(button.name);
    });
    game.node("root").on(events::press, *this, &InputTest::note);
    game.tap(Point{200, 200});
    EXPECT_THAT(heard, ElementsAre("button", "press root"));
    EXPECT_FALSE(watched);
}

}  // namespace
