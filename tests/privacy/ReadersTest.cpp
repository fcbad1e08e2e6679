/*
 * Pins down the readers of the description language without a game: objects, parameters, commands,
 * operators, links and the conversion of values. The tables pair an input with its exact result
 * and put broken texts beside sound ones. An object, parameter or command that is never closed is
 * left out, while the finished ones before it are kept.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "privacy/language/LinkedText.h"
#include "privacy/language/Readers.h"

namespace privacy {
namespace {

using Items = std::vector<Named>;
using Commands = std::vector<std::string_view>;

TEST(Readers, ObjectsAreNamedByTheWordBeforeTheirBrace) {
    // Quotes don't protect a brace, so a:{t:'}'} ends at the quoted one. A name reaches back to
    // the last gap: without a space or comma after the first object, the second is called a again.
    const std::pair<std::string_view, Items> cases[] = {
        {"a:{1}, b: {x:{2}}\tc::{}", {{"a", "1"}, {"b", "x:{2}"}, {"c", ""}}},
        {"} a:{1} b:{open", {{"a", "1"}}},
        {"a:{t:'}'}", {{"a", "t:'"}}},
        {"a:{1}b:{2}", {{"a", "1"}, {"a", "2"}}},
        {":a:{1}", {{":a", "1"}}},
    };
    for (const auto& [text, items] : cases) EXPECT_EQ(parseObj(text), items) << text;
}

TEST(Readers, ParametersRunFromQuoteToQuote) {
    // Commas, colons and spaces inside quotes belong to the value. A line break is no separator,
    // so it stays in the name that follows it.
    const std::pair<std::string_view, Items> cases[] = {
        {"x:'1',bg.y: 'a, b: c' z:''", {{"x", "1"}, {"bg.y", "a, b: c"}, {"z", ""}}},
        {"x:'1',\ny:'2' z:'open", {{"x", "1"}, {"\ny", "2"}}},
    };
    for (const auto& [text, items] : cases) EXPECT_EQ(parsePrm(text), items) << text;
}

TEST(Readers, CommandsEndAtASemicolonOrBehindABracket) {
    // A semicolon inside brackets doesn't end the outer command. Spaces in front are kept as part
    // of a command, and a second semicolon goes to the next one.
    const std::pair<std::string_view, Commands> cases[] = {
        {"a=1; b=2;c=3; rest", {"a=1;", " b=2;", "c=3;"}},
        {"if(a)[b=1; if(c)[d=2;];]; e=3;", {"if(a)[b=1; if(c)[d=2;];];", " e=3;"}},
        {"[a=1]", {"[a=1]"}},
        {"a=1;;b=2;", {"a=1;", ";b=2;"}},
        {"a=1; [b=2;", {"a=1;"}},
        {"goto=game", {}},
    };
    for (const auto& [text, commands] : cases) EXPECT_EQ(splitCommands(text), commands) << text;
}

TEST(Readers, OperandsAreTheWordsAroundTheSign) {
    // The first equals sign counts, and the right operand ends at a space or semicolon, so c=d
    // stays whole. In a<b==c the double sign wins although < comes earlier.
    EXPECT_EQ(readAssignment("x; a.b \t= c=d e;"), (Operation{"a.b", "=", "c=d"}));
    EXPECT_EQ(readCondition("a <= 2"), (Operation{"a", "<=", "2"}));
    EXPECT_EQ(readCondition("a<b==c"), (Operation{"a<b", "==", "c"}));
    EXPECT_FALSE(readAssignment(";"));
    EXPECT_FALSE(readCondition("a=1"));
}

TEST(Readers, TheFirstLinkIsTakenOutOfAText) {
    const auto [shown, link] =
        readLinkedText("é <a color=0x00FF00 underline=1 textSize=30 onPress=[goto=x;]>go</a> <a>two</a>");
    EXPECT_EQ(shown, "é go <a>two</a>");
    ASSERT_TRUE(link);
    // Positions count bytes: é takes two and the space one, so "go" runs from 3 up to 5. The
    // second link stays in the text as it was written.
    EXPECT_EQ(shown.substr(link->begin, link->end - link->begin), "go");
    EXPECT_EQ(link->color.integer(), 0x00FF00);
    EXPECT_EQ(link->size.integer(), 30);
    EXPECT_TRUE(link->underline);
    EXPECT_EQ(link->onPress, "goto=x;");
    for (auto broken : {"<a", "<a>x", "</a><a>", "<a </a>"}) EXPECT_EQ(readLinkedText(broken).shown, broken);
}

TEST(Value, TextsConvertToNumbersAndBack) {
    // Whole numbers are cut towards zero and wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1,
    // and 2147483648 gives the lowest int. NaN and infinity give 0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.0", "1", 1},
        {" -2.75 ", "-2.75", -2},
        {"", "0", 0},
        {"0xFF", "255", 255},
        {".5", "0.5", 0},
        {"1e6", "1000000", 1000000},
        {"12px", "NaN", 0},
        {"inf", "NaN", 0},
        {"--1", "NaN", 0},
        {"1e999", "Infinity", 0},
        {"4294967297", "4294967297", 1},
        {"2147483648", "2147483648", INT32_MIN},
        {"1e300", "1e+300", 0},
    };
    for (const auto& [text, number, integer] : cases) {
        EXPECT_EQ(Value(Value(text).number()).text(), number) << text;
        EXPECT_EQ(Value(text).integer(), integer) << text;
    }
}

}  // namespace
}  // namespace privacy
