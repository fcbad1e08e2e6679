/*
 * Builds popups from short descriptions and checks how pictures, texts, the year wheel, the
 * keypads and the sum gate look and answer presses. open replaces the popup, the pointer then acts
 * on it through the game, and the result is read in two ways: read asks for a property by the path
 * a command would use, textOf takes the words on display. Since read itself runs a command, it
 * also shows that descriptions can get at the property.
 */
#include "ConsentFixture.h"
#include "privacy/elements/HalButton.h"

namespace privacy {
namespace {

using engine::ColorTransform;
using engine::Point;

class Elements : public DescriptionTest {
protected:
    std::string textOf(std::string_view path) { return game.textOf(Parent::element(path)); }

    /// The wheel's three lines, for ages; an age below 0 is an empty line.
    std::string yearsOf(int top, int middle, int bottom) {
        // The chosen year plus the age gives the present year, so no clock is needed. With 2000
        // and the ages 19, 18 and 17 the lines are 1981, 1982 and 1983.
        const int now = std::stoi(read("scroll_a.yearUser")) + std::stoi(read("scroll_a.userAge"));
        const auto line = [&](int age) { return (age < 0 ? "" : std::to_string(now - age)) + "\n"; };
        return line(top) + line(middle) + line(bottom);
    }
};

TEST_F(Elements, PicturesRememberTheirSizeAndTakeATint) {
    open(
        "pic_a:{ width:'50' defPic:'BmpBtnHoney' color:'#FF8000' } pic_b:{ defPic:'BmpBtnHoney' "
        "color:'FF8000' }"
        " vec_a:{ height:'70' defPic:'VecBgBlue' } vec_b:{ defPic:'VecBgBlue' defPic:'BmpBgDark' }"
        " pic_c:{ defPic:'props/ui/star' } unknown_a:{}");
    EXPECT_DOUBLE_EQ(element("pic_a").width(), 50);
    // The colour with # gives full red, half green and no blue; the same digits without a prefix
    // tint the picture black. Further down, vec_b was given a picture first but measures 0 after
    // its second defPic.
    EXPECT_EQ(element("pic_a").colorTransform, (ColorTransform{1, 0.5, 0}));
    EXPECT_EQ(element("pic_b").colorTransform, (ColorTransform{0, 0, 0}));
    EXPECT_DOUBLE_EQ(element("vec_a").height(), 70);
    EXPECT_EQ(read("vec_b.width"), "0");
    EXPECT_EQ(read("pic_c.width"), "0");
    EXPECT_FALSE(game.shown(Parent::element("unknown_a")));
}

TEST_F(Elements, ANameMeansTheLaterElementAndStartRunsInItsPlace) {
    open("btn_a:{ x:'1' } btn_a:{ x:'2' onStart:'int_x=btn_a.x;' x:'3' visible:'false' }");
    // Both buttons exist, but the name leads to the second. Its parameters apply in order, so
    // onStart sees the 2 and not the 3 that follows. The text 'false' counts as true, as any bol_
    // set from str_false does.
    EXPECT_EQ(CtrlEU::INS().curPopUp->children().size(), 2);
    EXPECT_EQ(game.value("int_x"), "2");
    EXPECT_EQ(read("btn_a.visible"), "true");
}

TEST_F(Elements, ALinkTakesPressesOnExactlyItsWords) {
    open(
        "txt_a:{ width:'600' textSize:'30' onPress:'int_text=int_link;'"
        " text:'żółć <a textSize=40 onPress=[int_link=1;]>here</a>' }");
    auto& text = dynamic_cast<HalText&>(element("txt_a"));
    EXPECT_EQ(text.tf.text(), "żółć here");
    const engine::Rect area = element("txt_a.btn").boxIn(text);
    // Characters are addressed by byte: the four Polish letters take two bytes each and the space
    // one, so "here" runs from 9 to 12.
    EXPECT_NEAR(area.x, text.tf.characterBox(9).x, 0.01);
    EXPECT_NEAR(area.right(), text.tf.characterBox(12).right(), 0.01);

    // This press hits the text outside the link, so only the text's own commands run and int_link
    // is still null.
    game.tap(text.toStage({10, 20}));
    EXPECT_EQ(read("txt_a.clicked"), "true");
    EXPECT_EQ(game.value("int_link"), "null");
    game.tapElement("txt_a.btn");
    EXPECT_EQ(game.value("int_text"), "1") << "the link's commands run first, then the text's";

    command("txt_a.text=str_plain;");
    EXPECT_FALSE(game.shown(Parent::element("txt_a.btn")));
}

TEST_F(Elements, TheWheelStartsBetweenYearsAndStopsAtThisOne) {
    open("scroll_a:{}");
    EXPECT_THAT(textOf("scroll_a.mc.txt"), testing::HasSubstr("\n---\n"));
    game.tapElement("scroll_a.mc.btnUp");
    EXPECT_EQ(textOf("scroll_a.mc.txt"), yearsOf(19, 18, 17));
    EXPECT_EQ(read("scroll_a.yearMoved"), "true");

    open("scroll_a:{ ageAdult:'4' }");
    game.press(Parent::element("scroll_a.mc.btnDown"));
    // A held button repeats. The age is 2 after 15 ticks and 1 after one more; the next 40 would
    // go far beyond 0, but the wheel stops there with an empty line below.
    game.tick(15);
    EXPECT_EQ(read("scroll_a.userAge"), "2");
    game.tick();
    EXPECT_EQ(read("scroll_a.userAge"), "1");
    game.tick(40);
    game.release();
    EXPECT_EQ(textOf("scroll_a.mc.txt"), yearsOf(1, 0, -1));

    // Dragging up by 90 takes the age from 0 to 3, so 30 for a year. The glide after the release
    // must not add to it.
    game.press(Point{640, 384});
    game.glideTo({640, 294}, 3);
    game.release();
    game.glideTo({640, 100});
    EXPECT_EQ(read("scroll_a.userAge"), "3");
}

TEST_F(Elements, KeypadsOfferTheTypedAge) {
    // A row gives the keypad, the keys, the display, the age and whether it is valid. agebtns9
    // appends digits, takes two at most, so b5 is ignored, and bb removes the last. On agebtns20 a
    // key stands for 19 less its number, so b14 is 5, and a new key replaces the old choice. An
    // age of 0 is not valid.
    const std::tuple<std::string, std::vector<std::string>, std::string, std::string, bool> cases[] = {
        {"agebtns9_a", {"b0", "b7", "b5"}, "07", "7", true},
        {"agebtns9_a", {"b0", "b0"}, "00", "0", false},
        {"agebtns9_a", {"b1", "b8", "bb"}, "1", "1", true},
        {"agebtns9_a", {"b4", "bb", "bb"}, "", "0", false},
        {"agebtns20_a", {"b1"}, "18+", "18", true},
        {"agebtns20_a", {"b1", "b14"}, "5", "5", true},
        {"agebtns20_a", {"b0"}, "19", "19", true},
        {"agebtns20_a", {"b19"}, "0", "0", false},
        {"agebtns20_a", {"b4", "bb"}, "", "0", false},
    };
    for (const auto& [keypad, keys, display, age, valid] : cases) {
        // onPress copies the age at a key press, so int_seen shows that the age is already up to
        // date when the commands run.
        open(keypad + ":{ onPress:'int_seen=" + keypad + ".userAge;' }");
        for (const std::string& key : keys) game.tapElement(keypad + ".mc." + key);
        EXPECT_EQ(textOf(keypad + ".mc.txt_age"), display);
        EXPECT_EQ(game.value("int_seen"), age);
        EXPECT_EQ(read(keypad + ".correctValue"), valid ? "1" : "0") << display;
    }
}

TEST_F(Elements, AFingerBetweenTwoKeysPressesOne) {
    // The second text joins a property and its value before any press, to be split at the equals
    // sign.
    const std::pair<std::string, std::string> untouched[] = {
        {"agebtns9_a", "userAge=0"}, {"agebtns20_a", "userAge=0"}, {"prtask_a", "state=-1"}};
    for (const auto& [keypad, before] : untouched) {
        open(keypad + ":{}");
        const std::string field = before.substr(0, before.find('='));
        EXPECT_EQ(field + "=" + read(keypad + "." + field), before);
        const engine::Rect one = element(keypad + ".mc.b1").stageBox();
        const engine::Rect two = element(keypad + ".mc.b2").stageBox();
        // Halfway between the centres of two neighbouring keys. Either key may take the tap, but
        // the value has to change.
        game.tap((one.centre() + two.centre()) * 0.5);
        EXPECT_NE(field + "=" + read(keypad + "." + field), before) << keypad;
    }
}

TEST_F(Elements, TheGateGivesASecondTryAndThenFails) {
    for (const std::string version : {"1", "2"}) {
        open("prtask_gate:{ version:'" + version + "' }");
        EXPECT_EQ(textOf("prtask_gate.mc.txt_X"), version == "1" ? "" : "X=?");
        // The states seen here are -1 for untouched, 1 for right, 2 for a first wrong answer and 3
        // for a second.
        EXPECT_EQ(read("prtask_gate.state"), "-1");
        game.answerGate(false);
        EXPECT_EQ(read("prtask_gate.state"), "2");
        EXPECT_TRUE(element("prtask_gate.mc.txt_wrong").visible);
        game.answerGate(false);
        EXPECT_EQ(read("prtask_gate.state"), "3");

        for (int task = 0; task < 30; ++task) {
            // Setting the state back lets the same gate be answered again. answerGate works out
            // the sum on display and fails if no key offers the result, so thirty rounds also
            // check that the right key is there.
            command("prtask_gate.version=0; prtask_gate.state=0;");
            game.answerGate(true);
            ASSERT_EQ(read("prtask_gate.state"), "1");
        }
    }
}

}  // namespace
}  // namespace privacy
