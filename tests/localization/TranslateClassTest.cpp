#include <gtest/gtest.h>

#include "localization/TranslateClass.h"
#include "players/Player.h"

namespace localization {
namespace {

using engine::TextField;

TEST(LanguageChoiceTest, PrefersTheSavedChoiceThenTheDeviceThenEnglish) {
    const struct {
        const char *device, *savedCode, *savedFlag, *flag, *code;
    } cases[] = {
        {"en", "", "", "en_uk", "EN"},        {"pt-BR", "", "", "pt", "PT"},
        {"no", "", "", "en_us", "EN"},        {"", "", "", "en_us", "EN"},
        {"de", "mx", "", "es_mx", "MX"},      {"de", "CS", "cs", "en_us", "EN"},
        {"de", "AR", "", "ar", "AR"},         {"de", "AR", "es_ar", "es_ar", "AR"},
        {"de", "EN", "en_us", "en_us", "EN"}, {"de", "FI", "es_ar", "fi", "FI"},
        {"ar", "", "es_ar", "ar", "AR"},
    };
    for (const auto& [device, savedCode, savedFlag, flag, code] : cases) {
        SCOPED_TRACE(testing::Message() << device << ", " << savedCode << ", " << savedFlag);
        players::Player game({.language = device});
        platform::Stores& stores = game.platform().stores;
        if (*savedCode) stores.set("localization", "loc", savedCode);
        if (*savedFlag) stores.set("localization", "flag", savedFlag);
        EXPECT_EQ(TranslateClass::instance().language()->iconLabel, flag);
        EXPECT_EQ(stores.get("localization", "loc"), code);
    }
}

class TranslateClassTest : public testing::Test {
protected:
    TextField& field() {
        auto& txt = game.stage().emplace<TextField>(400, 101, engine::TextFormat{.size = 30});
        txt.setY(200);
        return txt;
    }

    void changeTo(const char* code) {
        game.platform().stores.set("localization", "loc", code);
        LOC.loadCookiesOrUseOSlangOrSetDefault();
    }

    players::Player game;
    TranslateClass& LOC = TranslateClass::instance();
};

TEST_F(TranslateClassTest, AChangeOfLanguageRewritesEveryFieldWithoutDrift) {
    TextField& label = field();
    TextField& area = field();
    LOC.locText(label, LOC.IDS_TR_PLAY, 5, LOC.CASE_UP);
    LOC.writeInArea(area, "Title", 1, 15);

    const struct {
        const char *code, *text;
        int additive;
    } cases[] = {
        {"SV", "SPELA", -2}, {"FR", "JOUER", -1}, {"PL", "GRAJ", -1}, {"JA", "あそぶ", 0}, {"EN", "PLAY", 0}};
    for (const auto& [code, text, additive] : cases) {
        changeTo(code);
        EXPECT_EQ(label.text(), text);
        EXPECT_EQ(label.format().size, 31 + additive);
        EXPECT_DOUBLE_EQ(label.y(), 250 - label.textHeight() / 2 - 2);
        EXPECT_EQ(area.text(), "Title");
        EXPECT_EQ(area.format().size, 15 + additive);
        EXPECT_DOUBLE_EQ(area.y(), 250.5 - area.textHeight() / 2 - 2);
    }
}

TEST_F(TranslateClassTest, AFieldKeepsTheSettingsOfItsFirstWriteUntilItIsForgotten) {
    TextField& label = field();
    LOC.locText(label, LOC.IDS_TR_PLAY, 1, LOC.CASE_NO, false);
    LOC.locText(label, LOC.IDS_TR_REPLAY, 1, LOC.CASE_UP);
    EXPECT_EQ(label.text(), "Play");
    EXPECT_EQ(label.y(), 200);

    TextField& area = field();
    LOC.writeInArea(area, "first", 1, 15);
    LOC.writeInArea(area, "second", 1, 25);
    EXPECT_EQ(area.text(), "second");
    EXPECT_EQ(area.format().size, 15);
    LOC.removeTextFieldFromRedrawList(area);
    LOC.writeInArea(area, "third", 1, 25);
    EXPECT_EQ(area.format().size, 25);
}

TEST_F(TranslateClassTest, AnAbsentKeyShowsAMarkerUntilItsFieldIsGone) {
    auto txt = std::make_shared<TextField>(400, 100);
    LOC.locText(*txt, "NO_KEY", 1, LOC.CASE_LOW);
    EXPECT_EQ(txt->text(), "!!!no_key!!!");

    txt.reset();
    changeTo("DE");
    EXPECT_EQ(game.count("log", "[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: NO_KEY"), 1);
}

}  // namespace
}  // namespace localization
