/*
 * Checks how text is measured, shaped, styled and encoded. The fixture's tests work on one field
 * of size 30, setting its text or format and then reading its measures or drawing it into a bitmap
 * to look for a colour. The last two tests need neither field nor game and call the string
 * functions directly.
 */
#include <gmock/gmock.h>

#include "engine/Bitmap.h"
#include "engine/Text.h"
#include "players/Player.h"

namespace {

using namespace engine;

struct TextTest : testing::Test {
    // Declared before the field, so the game is there first and goes last.
    players::Player game;
    TextField field{400, 200, {.size = 30}};

    // Replaces the field's text, so a later textHeight() belongs to the text measured last.
    double widthOf(std::string_view text) {
        field.setText(text);
        return field.textWidth();
    }
    // Looks for pixels of exactly this colour; blended edges do not count. White would always be
    // found, as it is the background.
    bool paints(Color color) {
        Bitmap bitmap(400, 200, 0xFFFFFF);
        bitmap.draw(field);
        return !bitmap.boundsOf(0xFF000000 | color).empty();
    }
};

TEST_F(TextTest, MeasuresFollowSizeLineFeedsAndWrapping) {
    const double width = widthOf("cake cake");
    const double height = field.textHeight();
    EXPECT_LT(widthOf("cake\ncake"), width / 2);
    EXPECT_NEAR(field.textHeight(), 2 * height, 1);

    field.setFormat({.size = 60});
    EXPECT_NEAR(widthOf("cake cake"), 2 * width, 2);
    // At size 60 the text is about twice the first width, too wide for 1.5 times that. It stays on
    // one line until wrapping is turned on, and then takes two lines of double height.
    field.setWidth(width * 1.5);
    EXPECT_NEAR(field.textHeight(), 2 * height, 3);
    field.setWordWrap(true);
    EXPECT_NEAR(field.textHeight(), 4 * height, 6);

    field.setFormat({.size = 1});
    const double smallest = field.textWidth();
    // A size below 1 is drawn like size 1, but the format still reports the number it was given.
    field.setFormat({.size = -70});
    EXPECT_EQ(field.textWidth(), smallest);
    EXPECT_EQ(field.format().size, -70);
}

TEST_F(TextTest, AnAccentOnTheFirstLineIsNotCutOff) {
    const auto paintedHeight = [](std::string_view text) {
        Node holder;
        auto& capital = holder.emplace<TextField>(200, 300, TextFormat{.size = 100});
        capital.setText(text);
        // Leaves room above the field, so an accent that rises over its edge can show. After the
        // line feed the same letter has a whole line above it, and both must come out equally
        // tall.
        capital.setY(50);
        Bitmap bitmap(200, 400, 0xFFFFFF);
        bitmap.draw(holder);
        return bitmap.boundsOf(0xFF000000).height;
    };
    EXPECT_NEAR(paintedHeight("Å"), paintedHeight("\nÅ"), 1);
}

TEST_F(TextTest, ScriptsAreShaped) {
    EXPECT_LT(widthOf("ببب"), 2.5 * widthOf("ب")) << "Arabic letters join";
    EXPECT_NEAR(widthOf("กิ้"), widthOf("ก"), 0.5) << "Thai marks stack";
    EXPECT_LT(widthOf("क्ष"), 0.8 * widthOf("कष")) << "Devanagari conjuncts fuse";
    // Two characters, each as wide as the font size of 30.
    EXPECT_NEAR(widthOf("中文"), 60, 0.5);
}

TEST_F(TextTest, TellsWhetherEveryCharacterHasALetter) {
    for (std::string_view text : {"", "Cake\nKüche", "ไทย العربية हिंदी 中文 한국어"}) {
        field.setText(text);
        EXPECT_TRUE(field.drawsEveryCharacter()) << text;
    }
    // Both are private-use characters, to which Unicode assigns no letter.
    for (std::string_view text : {"\uE000", "cake \U000F0000"}) {
        field.setText(text);
        EXPECT_FALSE(field.drawsEveryCharacter()) << text;
    }
}

TEST_F(TextTest, RangesAndCharacterBoxesCountBytes) {
    field.setText("żółć W");
    // The four accented letters take two bytes each and the space is byte 8, so W is byte 9. Byte
    // 10 is the end of the text and has an empty box.
    const Rect before = field.characterBox(9);
    EXPECT_NEAR(before.right(), TextField::gutter + field.textWidth(), 1);
    EXPECT_TRUE(field.characterBox(10).empty());

    // The range excludes its end, so 9 to 10 formats W alone. Setting a new text below drops this
    // format again.
    field.setFormat({.size = 60, .color = 0xFF0000}, 9, 10);
    EXPECT_NEAR(field.characterBox(9).width, 2 * before.width, 1);
    EXPECT_TRUE(paints(0xFF0000));
    field.setText("plain");
    EXPECT_FALSE(paints(0xFF0000));
}

TEST_F(TextTest, HtmlStylesItsLinksAndLoadsNothing) {
    // The picture really exists on disk, so green would show if either the image or the table's
    // background were loaded.
    ASSERT_TRUE(
        game.platform().files.write(platform::Folder::User, "green.png", Bitmap(50, 50, 0x00FF00).toPng()));
    const std::string picture = (game.dataDir() / "user/green.png").string();
    field.setLinkFormat({.color = 0xFF00FF, .bold = true});
    field.setHtml("<p><a href='event:more'>More</a> &amp; <b>less</b><img src='" + picture +
                  "'></p><table background='" + picture + "'><tr><td>x</td></tr></table>");
    EXPECT_THAT(field.text(), testing::StartsWith("More & less"));
    EXPECT_EQ(field.linkAt(field.characterBox(1).centre()), "event:more");
    EXPECT_TRUE(paints(0xFF00FF));
    EXPECT_FALSE(paints(0x00FF00));
}

TEST(Text, CasingAndEncodingsHandleAllOfUnicode) {
    EXPECT_EQ(toUpper("straße да"), "STRASSE ДА");
    EXPECT_EQ(toLower("ÉCLAIR"), "éclair");
    // The cake lies outside the basic plane and takes two UTF-16 units, which makes three with the
    // a.
    EXPECT_EQ(utf16Length("a🎂"), 3);
    EXPECT_THAT(codePoints("aż🎂"), testing::ElementsAre("a", "ż", "🎂"));
    // The comma stays because the second argument lists it; é becomes its two UTF-8 bytes.
    EXPECT_EQ(percentEncode("a b&é,_", ","), "a%20b%26%C3%A9,_");
}

TEST(Text, LengthPrefixedTextsAreWholeOrAbsent) {
    const std::string text(300, 'x');
    const std::string stored = toLengthPrefixed(text).value();
    // The length comes first in two bytes, high byte first: 300 is 0x012C. The filler must not be
    // a hexadecimal digit, or the compiler would read it as part of the \x2C escape.
    EXPECT_EQ(stored.substr(0, 3), "\x01\x2Cx");
    EXPECT_EQ(fromLengthPrefixed(stored), text);
    // The stored text has 302 bytes, so this one lacks its last. The next is too short even for
    // the length, and 65536 is one more than two bytes can hold.
    EXPECT_FALSE(fromLengthPrefixed(stored.substr(0, 301)));
    EXPECT_FALSE(fromLengthPrefixed("x"));
    EXPECT_FALSE(toLengthPrefixed(std::string(65536, 'x')));
}

}  // namespace
