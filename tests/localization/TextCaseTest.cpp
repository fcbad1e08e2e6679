#include <gtest/gtest.h>

#include "localization/TextCase.h"

namespace localization {
namespace {

TEST(TextCaseTest, FollowsTheModeTheWordRuleAndTheLanguage) {
    using enum TextCase;
    const struct {
        const char* text;
        TextCase mode;
        const char* expected;
        Initials initials = Initials::AsciiAfterWhiteSpace;
        const char* language = "EN";
    } cases[] = {
        {"Más juegos", CASE_NO, "Más juegos"},
        {"Ещё игры, più", CASE_UP, "ЕЩЁ ИГРЫ, PIÙ"},
        {"Ещё Игры, It", CASE_LOW, "ещё игры, it"},
        {"More fun games", CASE_UP_FIRST, "More Fun games"},
        {"été très\nchaud", CASE_UP_FIRST_ALL, "été Très\nChaud"},
        {"More fun games", CASE_UP_FIRST, "More fun games", Initials::AnyAfterSpace},
        {"  ещё игры", CASE_UP_FIRST, "  Ещё игры", Initials::AnyAfterSpace},
        {"été très\nchaud", CASE_UP_FIRST_ALL, "Été Très\nchaud", Initials::AnyAfterSpace},
        {"Yeni kız", CASE_UP, "YENİ KIZ", Initials::AsciiAfterWhiteSpace, "TR"},
        {"YENİ KIZ", CASE_LOW, "yeni kız", Initials::AsciiAfterWhiteSpace, "TR"},
    };
    for (const auto& [text, mode, expected, initials, language] : cases) {
        EXPECT_EQ(applyCase(text, mode, initials, language), expected);
    }
}

}  // namespace
}  // namespace localization
