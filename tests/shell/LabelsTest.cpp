/*
 * Starts the game once for each language and measures the captions on the loading screen, the play
 * page, the ad wait and the end screen. The language is stored before the start, and the screens
 * are then visited in the order in which the game can reach them.
 */
#include "ShellTest.h"
#include "localization/TranslateClass.h"

namespace shell {
namespace {

using engine::TextField;

// The flag is the unique key, while codes may repeat: "en_us" and "en_uk" both store "EN". The
// flag also names the popup's entry and the test.
struct Language {
    const char *flag, *code;
};

constexpr Language languages[] = {
    {"en_us", "EN"}, {"da", "DA"}, {"de", "DE"}, {"en_uk", "EN"}, {"es", "ES"}, {"es_ar", "AR"},
    {"es_mx", "MX"}, {"fr", "FR"}, {"it", "IT"}, {"pl", "PL"},    {"hu", "HU"}, {"nl", "NL"},
    {"nb", "NB"},    {"br", "BR"}, {"pt", "PT"}, {"ru", "RU"},    {"sv", "SV"}, {"fi", "FI"},
    {"tr", "TR"},    {"ms", "MS"}, {"zh", "ZH"}, {"ja", "JA"},    {"ko", "KO"}, {"ar", "AR"},
    {"th", "TH"},    {"hi", "HI"},
};

/// Every word that the screens around play show, in every language.
class Labels : public ShellTest, public testing::WithParamInterface<Language> {
protected:
    Labels() {
        player.platform().stores.set("localization", "loc", GetParam().code);
        player.platform().stores.set("localization", "flag", GetParam().flag);
        // With ads, the tap on Play leads to the waiting screen, whose two texts are checked as
        // well.
        withAds();
    }

    /// Shown whole, in letters that the fonts have, and not shrunk to a whisper.
    void expectLegible(std::string_view path, double smallest) {
        SCOPED_TRACE(path);
        const TextField& field = player.stage().child<TextField>(path);
        EXPECT_FALSE(field.text().empty() || field.text().starts_with("!!!")) << field.text();
        EXPECT_TRUE(field.drawsEveryCharacter()) << field.text();
        // Keeps 5 units free in each direction: in a field 100 wide the text may measure at most
        // 95.
        EXPECT_LE(field.textWidth() + 5, field.width()) << field.text();
        EXPECT_LE(field.textHeight() + 5, field.height()) << field.text();
        EXPECT_GE(*field.format().size, smallest) << field.text();
    }
};

TEST_P(Labels, FitTheirButtonsInLettersThatTheFontsHave) {
    player.start();
    expectLegible("root.loading_txt", 30);
    player.waitUntilPressable(playButton);
    EXPECT_EQ(engine::instanceOf<localization::TranslateClass>().language()->iconLabel, GetParam().flag);
    expectLegible("root.title_mc.btnPlay.pulse.look.label.txt", 40);
    expectLegible("root.language_mc.locBox.txt", 12);
    // The popup lists all languages at once, so every run checks each entry, not just its own.
    for (const auto& [flag, code] : languages)
        expectLegible(std::string("root.language_mc.locBox.popup.") + flag + ".txt", 8);

    player.tap(playButton);
    expectLegible("loadingAd.loading_txt", 44);
    expectLegible("loadingAd.wait_txt", 24);
    // Reports a failed ad to end the wait before the jump to the end screen.
    ads.tell(AdNotice::Error);

    run([] { game().gotoAndStop("level25"); });
    player.tick(5);
    expectLegible("root.play_again_btn.look.label.txt", 26);
    expectLegible("root.more_btn.look.label.txt", 26);
}

// Test names must be unique and hold only letters, digits and underscores, which the flags satisfy
// and the repeated codes would not.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, Labels, testing::ValuesIn(languages),
                         [](const auto& language) { return std::string(language.param.flag); });

}  // namespace
}  // namespace shell
