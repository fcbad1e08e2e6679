/*
 * Drives the consent controller with command strings and popup descriptions and checks what they
 * leave behind. A case goes in through parse, open or command of the fixture and comes out as a
 * stored value, a property, a log entry or the number of hand-overs to the game. Values and the
 * open popup live in one controller for the length of a test, so loops clear what they are about
 * to compare. Taps go through tapElement, which also ticks the game once.
 */
#include "ConsentFixture.h"
#include "engine/Text.h"

namespace privacy {
namespace {

using Commands = DescriptionTest;

TEST_F(Commands, AssignAndDecide) {
    // A row holds the commands, the key to read afterwards and the text expected. int_ cuts 7.9 to
    // 7, a command without its closing semicolon does nothing, str_ takes the rest literally, and
    // a bracketed list without an if gives only its first assignment, so 1 and not 2.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"int_a=7.9;", "int_a", "7"},
        {"num_a=.5;num_a=num_a;", "num_a", "0.5"},
        {"int_a=1", "int_a", "null"},
        {"int_a=-1;", "int_a", "null"},
        {"int_a=1; int_a=null;", "int_a", "null"},
        {"str_a=str_null;", "str_a", "null"},
        {"str_a=cmd_goto=game;", "str_a", "goto=game;"},
        {"bol_a=false;", "bol_a", "false"},
        {"bol_a=str_false;", "bol_a", "true"},
        {"other_a=1;", "other_a", "null"},
        {"nobody.int_a=3;", "int_a", "3"},
        {"[int_a=1; int_a=2;];", "int_a", "1"},
        {"int_b=1; if(int_b == 1.0)[int_a=1; if(int_b<=1)[int_a=2;];];", "int_a", "2"},
        {"if(int_unset>=0)[int_a=1;];", "int_a", "null"},
        {"if(int_unset==null)[int_a=1;];", "int_a", "1"},
        {"if(2>2)[int_a=1;]; if(2!=2)[int_a=2;];", "int_a", "null"},
        {"; if[int_a=1;]; if(1)[int_a=1;]; int_a; int_a=4;", "int_a", "4"},
    };
    for (const auto& [commands, key, expected] : cases) {
        // Rows share one controller: unless the key is emptied first, a row that expects null
        // would see what the row before it stored.
        CtrlEU::INS().setVal(key, {});
        command(commands);
        EXPECT_EQ(game.value(key), expected) << commands;
    }
}

TEST_F(Commands, TheHeadPlacesTheContainerWhichKeepsItsProportions) {
    game.platform().device.screenWidth = 1024;
    PrivacyPolicy::INS().popupSize = 1.2;
    // With popupSize 1.2 the scaleY of 0.5 becomes 0.6. The expected scaleX is 1.25 times that,
    // the ratio of 1280 to the screen's 1024, and x is 10 times scaleX, so 7.5. The unknown name
    // is logged once and doesn't stop the onStart behind it.
    parse("curPopUp.x:'10', curPopUp.scaleY:'0.5' nonsense:'1' onStart:'btnMainConsent=0.5;'");
    const HalPopup& container = *CtrlEU::INS().curPopUp;
    EXPECT_DOUBLE_EQ(container.scaleY(), 0.6);
    EXPECT_DOUBLE_EQ(container.scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(container.x(), 7.5);
    EXPECT_EQ(CtrlEU::INS().btnMainConsent->scaleX(), 0.5);
    EXPECT_EQ(game.logged("\t!!!\t[CtrlEU]:mainParse: no parameter in element ''-> nonsense"), 1);
}

TEST_F(Commands, PathsReachThePublicFieldsAndDisplayProperties) {
    parse(
        "defaultSettingsData:'other' curPopUp.frameS:'1' popup_group:{ p:{ "
        "btn_a:{ rotation:'15' bg.frameP:'1' txt.tf.textColor:'0xFF' } "
        "scroll_a:{ yearUser:'1990' } agebtns9_a:{ ageAdult:'16' } } }");
    EXPECT_EQ(game.logged("\t!!!"), 0);
    EXPECT_EQ(CtrlEU::INS().defaultSettingsData, "other");
    EXPECT_EQ(element("btn_a").rotation(), 15);
    EXPECT_EQ(read("btn_a.txt.textColor"), "255");
    EXPECT_EQ(read("scroll_a.yearUser"), "1990");
    EXPECT_EQ(read("agebtns9_a.ageAdult"), "16");
}

TEST_F(Commands, PathsReachOnlyWhatIsListed) {
    parse(
        "parent.visible:'' stage.x:'9' popup_group:{ p:{ btn_a:{ parent.x:'9' bg.x:'4' txt.tf.htmlText:'x' } "
        "} }");
    // Here this stands for the open popup. Only the last command is seen to land: the popup ends
    // at (0, 5), while the controller, reached for through this.parent, stays at x 640.
    command("this.parent.x=9; btn_a.stage.alpha=0; btn_a.name=str_b; this.y=5;");
    EXPECT_EQ(game.logged("\t!!!\t[CtrlEU]:mainParse"), 2);
    EXPECT_EQ(game.logged("\t!!!\t[CtrlEU]:no parameter in element 'btn_a'->"), 2);
    EXPECT_EQ(element("btn_a.bg").x(), 4);
    EXPECT_EQ(CtrlEU::INS().curPopUp->position(), (engine::Point{0, 5}));
    EXPECT_EQ(CtrlEU::INS().x(), 640);
    EXPECT_EQ(read("btn_a.parent.name"), "null");
}

TEST_F(Commands, AJumpToAMissingPopupHandsOverToTheGame) {
    open("btn_a:{ onPress:'int_a=1; goto=nowhere;' }");
    game.tapElement("btn_a");
    EXPECT_EQ(game.logged("\t!!!\t[CtrlEU]:findBody >> no key in arr "), 1);
    EXPECT_FALSE(game.popupOpen());
    EXPECT_EQ(handOvers, 1);
    // The fixture empties int_callback before the test, so the 1 was written by this hand-over.
    EXPECT_EQ(game.value("int_callback"), "1");
}

TEST_F(Commands, ADescriptionThatNeverEndsIsClosed) {
    // Each text runs the next one twice: never deep, but a million lists in all.
    std::string doubling;
    // If nothing stopped it, txt_0 would run txt_1 twice, and that would run txt_2 four times; the
    // twenty levels add up to 1 + 2 + 4 and so on to 524288, which is 1048575.
    for (int i = 0; i < 20; ++i) {
        const std::string next = "ctrl_go.onStart=" + engine::numbered("txt_", i + 1) + ".text; ";
        doubling += engine::numbered("txt_", i) + ":{ text:'" + next + next + "' } ";
    }
    std::string nested = "int_a=1;";
    for (int i = 0; i < 500; ++i) nested = "if(1==1)[" + nested + "];";
    std::string crowd;
    for (int i = 0; i < 50000; ++i) crowd += "txt_a:{} ";

    // The texts differ in how they get stuck: too many elements, a jump to itself at the start or
    // from a frame command, only an unknown element, commands that rewrite themselves, deep
    // nesting, and the doubling.
    const std::string popups[] = {
        crowd,
        "ctrl_a:{ onStart:'goto=first; goto=first;' }",
        "ctrl_a:{ onEf:'goto=first;' }",
        "unknown_a:{}",
        "ctrl_a:{ onEf:'ctrl_a.onStart=ctrl_a.onEf;' }",
        "ctrl_a:{ onStart:'" + nested + "' }",
        doubling + "ctrl_go:{ onStart:'ctrl_go.onStart=txt_0.text;' }",
    };
    for (const std::string& popup : popups) {
        // The count is shared by the rows, so it starts again at 0; a result of 1 means the popup
        // was given up once and the ticks after that added nothing.
        handOvers = 0;
        open(popup);
        // A popup that jumps to itself once a frame needs this many ticks to go past maxJumps.
        game.tick(CtrlEU::maxJumps + 1);
        EXPECT_FALSE(game.popupOpen()) << popup.substr(0, 80);
        EXPECT_EQ(handOvers, 1) << popup.substr(0, 80);
    }
}

TEST_F(Commands, APlayerMayGoBackAndForthWithoutLimit) {
    open("btn_a:{ onEf:'if(btn_a.clicked==true)[goto=first;];' } btn_b:{ y:'200' onPress:'goto=first;' }");
    for (auto button : {"btn_a", "btn_b"}) {
        // Twice the limit in jumps, but with a press behind each one, so none may count towards
        // giving up. btn_a jumps from its frame command after being clicked, btn_b straight from
        // its onPress.
        for (int i = 0; i < 2 * CtrlEU::maxJumps; ++i) game.tapElement(button);
    }
    EXPECT_EQ(handOvers, 0);
}

TEST_F(Commands, ACommandMayDisposeItsOwnElement) {
    // The onStart of ctrl_a jumps to b while popup a is still being built, yet the rest of the
    // same command list must run, hence int_after is 1. btn_stale comes after the jump and must
    // not appear.
    parse(
        "popup_group:{ a:{ ctrl_a:{ onStart:'goto=b; int_after=1;' x:'1' } btn_stale:{} },"
        " b:{ txt_b:{ textSize:'30' onPress:'int_text=1;' text:'<a onPress=[goto=c; txt_b.x=5;]>link</a>' } "
        "},"
        " c:{ ctrl_1:{ onEf:'goto=game;' } ctrl_2:{ onEf:'goto=game;' } } }");
    EXPECT_EQ(game.value("int_after"), "1");
    EXPECT_FALSE(game.shown(Parent::element("btn_stale")));
    // The link's commands jump to c and so replace the text they belong to. Its own onPress would
    // normally follow the link's; after the jump it must not, so int_text stays null. Both
    // controls of c then ask for the game, which still makes a single hand-over.
    game.tapElement("txt_b.btn");
    EXPECT_EQ(game.value("int_text"), "null");
    EXPECT_EQ(handOvers, 1);
}

TEST_F(Commands, WildNumbersLeaveAnElementAsItWas) {
    for (const std::string kind : {"btn", "txt", "pic", "scroll", "prtask"}) {
        const std::string element = kind + "_a";
        const std::string sound = element + ":{ defPic:'BmpBgDark' text:'words'";
        open(sound + "}");
        // The box of the element without wild parameters is the yardstick. It is taken in stage
        // coordinates, so a change of place, scale or size would show up.
        const engine::Rect box = game.node(Parent::element(element)).stageBox();
        for (auto number : {"nonsense", "1e308", "-Infinity", "2147483647"}) {
            // The same number goes into eight properties at once, behind the picture and text that
            // give the element its size. The numbers stand for text that doesn't convert, a huge
            // value, an infinity and the largest 32-bit integer.
            std::string wild = sound;
            for (auto name : {"x", "scale", "adt", "textSize", "height", "scaleX", "alpha", "ageAdult"}) {
                wild += std::string(" ") + name + ":'" + number + "'";
            }
            open(wild + "}");
            EXPECT_EQ(game.node(Parent::element(element)).stageBox(), box) << wild;
            EXPECT_EQ(read(element + ".alpha"), "1");
        }
    }
}

TEST_F(Commands, StoredValuesComeBackAsTheyWere) {
    ValueTable table;
    table.setVal("num_a", "nonsense");
    table.setVal("bol_b", false);
    table.setVal("str_c&d=", "é &");
    table.setVal("int_e", nullptr);
    table.setVal("int_from_menu", 1);
    // Pairs come out ordered by key and not by when they were set, with names and values
    // percent-encoded as UTF-8 bytes. A num_ that isn't a number is kept as NaN, and int_from_menu
    // doesn't appear although it was set.
    EXPECT_EQ(ValueTable::fromStored(table.toStored()).query(),
              "bol_b=false&int_e=null&num_a=NaN&str_c%26d%3D=%C3%A9%20%26");
    for (auto damaged : {"", "[1]", "{\"int_a\":"}) EXPECT_EQ(ValueTable::fromStored(damaged).query(), "");
}

}  // namespace
}  // namespace privacy
