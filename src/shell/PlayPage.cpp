/*
 * Builds the title page on the root's playPage frame. PlayTitleClip runs an intro in which the
 * cakes slide in, the letters drop and the Play button grows; it stops one frame after that and
 * starts to listen. A press asks for an interstitial, and its callback sends the root to
 * "level_select". The language box and the settings button come from run-time singletons, so their
 * holders fetch them in a script on frame 1.
 */
#include "shell/PlayPage.h"

#include "localization/TranslateClass.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "props/Kitchens.h"
#include "props/Sparkles.h"
#include "shell/BootUp.h"
#include "shell/Cook.h"
#include "shell/Frames.h"
#include "shell/GameMain.h"
#include "shell/LocalizedLabel.h"

namespace shell {

using namespace engine;
using namespace props;

namespace {

// The button reaches full size on this frame, and the next one arms it. A change here must leave
// room for the letters, the last of which lands on frame 37.
constexpr int introFrames = 40;

struct Letter {
    const char* picture;
    double x;
    Color color;
};

constexpr Letter title[] = {
    {"capital_c", 170, palette::pink}, {"a", 272, palette::orange},       {"k", 368, palette::yellow},
    {"e", 455, palette::green},        {"capital_k", 598, palette::blue}, {"i", 678, palette::indigo},
    {"t", 737, palette::violet},       {"c", 822, palette::pink},         {"h", 913, palette::red},
    {"e", 1010, palette::orange},      {"n", 1107, palette::green},
};

/// The letters drop one after the other onto an arch.
void dropTitle(Timeline& t) {
    // Letters start two frames apart and fall for 16: the first lands on frame 17, the eleventh
    // starts on 21 and lands on 37.
    int frame = 1;
    for (const Letter& letter : title) {
        // Runs from about -1 at the first letter to 1 at the last. The first, at x 170, gets
        // -1.02, so it leans by about -10 degrees and lands near y 250, while a letter at the
        // middle would land at 206.
        const double fromMiddle = (letter.x - 640) / 460;
        t.add(art(std::string("shell/title/") + letter.picture, letter.color))
            .from(frame)
            .at(letter.x, -40)
            .scale(0.9)
            .rotate(10 * fromMiddle)
            .key(frame + 16, Ease::Bounce)
            .at(letter.x, 206 + 42 * fromMiddle * fromMiddle);
        frame += 2;
    }
}

// The cake waits at fromX until frame 6 and reaches toX on frame 26.
void serveCake(Timeline& t, const std::string& picture, double fromX, double toX) {
    t.add(art(picture)).at(fromX, 598).scale(0.88).key(6).key(26, Ease::Back).at(toX, 598);
}

class PlayTitleClip final : public Clip {
public:
    PlayTitleClip() : Clip(timeline()) {}

private:
    static Timeline timeline() {
        constexpr int ready = introFrames + 1;
        Timeline t("PlayTitleClip", ready);
        // It starts where the preloader left it.
        t.add(wavingCook()).at(640, 558).scale(0.9).key(10).scale(0.72);
        serveCake(t, "shell/pancake_tower", -170, 290);
        serveCake(t, "shell/layer_cake", 1450, 990);
        dropTitle(t);
        t.add(twinkles({150, 90, 980, 260}, 6)).from(introFrames);
        t.add("btnPlay", pulsing(captionedButton(Icon::Play, palette::green, "IDS_TR_PLAY", 44)))
            .from(26)
            .at(640, 646)
            .scale(0.05)
            .key(introFrames, Ease::Back)
            .scale(1.15);
        t.add(tapHint()).frame(ready).at(808, 652).scale(0.66);
        t.script(ready, &PlayTitleClip::arm);
        return t;
    }

    // Runs on frame 41, so a press during the intro does not start the game.
    void arm() {
        stop();
        child("btnPlay").on(events::press, *this, &PlayTitleClip::btnPlay_func);
    }

    // The page does not change here; that waits for the callback from the ad points.
    void btnPlay_func() {
        game().adPoints.interstitial(ads::Overlay::LoadingMc, {*this, &PlayTitleClip::playGameEvt});
    }

    void playGameEvt() { game().gotoAndStop("level_select"); }
};

Symbol languageBoxHolder() {
    Timeline t("LanguageBoxHolder");
    t.script(1, [](Clip& holder) {
        holder.add(localization::TranslateClass::instance().mcComboBox()).name = "locBox";
    });
    return t;
}

Symbol settingsButtonHolder() {
    Timeline t("SettingsButtonHolder");
    t.add("marker", nothing());
    t.script(1, [](Clip& holder) { BootUp::instance().addConfigBtn(holder); });
    return t;
}

}  // namespace

void placePlayPage(Timeline& root) {
    root.add(partyTable(Kitchen::Layer)).frame(frames::playPage);
    root.add("title_mc", make<PlayTitleClip>()).frame(frames::playPage);
    root.add("language_mc", languageBoxHolder()).frame(frames::playPage).at(186, 690).scale(1.3);
    // The effects toggle has this same spot, which is free because SoundControl::enterPlayPage
    // hides the toggle.
    root.add("settings_mc", settingsButtonHolder()).frame(frames::playPage).at(1216, 60);
}

}  // namespace shell
