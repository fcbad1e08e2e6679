#include "SdkTest.h"
#include "halvane/localization/LocHALVANE.h"

namespace halvane::localization {
namespace {

using namespace testing;

using Strings = SdkTest;

TEST_F(Strings, EveryCodeFindsItsOwnFileWithAllThreeTexts) {
    LocHALVANE& loc = LocHALVANE::INS();
    Texts chosen;
    loc.changeLangEvent = {*this, [&] { chosen.push_back(loc.language()->shortCode); }};
    const Texts codes = {"EN", "RU", "FR", "MX", "BR", "PT", "NL", "ZH", "DE", "ES", "IT", "JA", "PL",
                         "SV", "TR", "KO", "AR", "MS", "TH", "DA", "FI", "HU", "NB", "HI", "CS"};
    for (const std::string& code : codes) {
        stores().set("localization", "loc", code);
        loc.loadCookiesOrUseOSlangOrSetDefault();
        EXPECT_EQ(loc.getTxt(loc.IDS_TR_MORE_GAMES) == "more games", code == "EN") << code;
        loc.getTxt(loc.IDS_TR_NEW);
        loc.getTxt(loc.IDS_TR_INSTALL);
    }
    EXPECT_EQ(chosen, codes);
    EXPECT_THAT(happened("log"), Not(Contains(HasSubstr("text is absent"))));
}

TEST_F(Strings, WithNothingSavedTheDevicesCodeFindsItsLastEntry) {
    const struct {
        std::string device, flag, code;
    } cases[] = {{"en_GB", "en_uk", "EN"},
                 {"pt_BR", "pt", "PT"},
                 {"es_AR", "es", "ES"},
                 {"ar", "ar", "AR"},
                 {"xx_XX", "en_us", "EN"}};
    for (const auto& [device, flag, code] : cases) {
        stores().set("localization", "loc", "");
        stores().set("localization", "flag", "");
        player->platform().device.language = device;
        LocHALVANE::INS().loadCookiesOrUseOSlangOrSetDefault();
        EXPECT_EQ(stores().get("localization", "flag"), flag) << device;
        EXPECT_EQ(stores().get("localization", "loc"), code) << device;
    }
}

TEST_F(Strings, AHoverButtonShowsItsSecondFrameWhilePointedAt) {
    const engine::Symbol face = engine::zone({0, 0, 100, 100});
    player->stage().add(engine::looks("Hover", {face, face}).create()).name = "button";
    LocHALVANE::mcToBtn(player->clip("button"));
    player->glideTo({50, 50});
    EXPECT_EQ(player->clip("button").currentFrame(), 2);
    player->glideTo({500, 50});
    EXPECT_EQ(player->clip("button").currentFrame(), 1);
}

}  // namespace
}  // namespace halvane::localization
