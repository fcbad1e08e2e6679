/*
 * Cycles through a banner set, driven by one tick per frame and by the two arrow buttons. Both
 * ways lead through step, which takes the old picture off, moves the index and lets showGame put
 * up the next title and picture. After clear the set is empty, and ticks, buttons and refresh
 * change nothing until the next start.
 */
#include "halvane/construct/Carousel.h"

#include "engine/Text.h"
#include "engine/Timers.h"
#include "halvane/construct/McHalvaneBanner.h"
#include "halvane/construct/StripLayout.h"
#include "halvane/localization/LocHALVANE.h"

namespace halvane::construct {
namespace {

using namespace engine;
using localization::LocHALVANE;

constexpr double secondsPerGame = 5;
constexpr double secondsPerFrame = 1 / (frameRate + 0.001);
constexpr int titleSize = 15;
constexpr std::string_view animations[] = {"bee", "fx"};

}  // namespace

Carousel::Carousel(const Service& service) : Clip(McHalvaneBanner()), service_(service) {
    name = "bannerMc";
    child("btnLeft").on(events::press, *this, [this] { stepByHand(-1); });
    child("btnRight").on(events::press, *this, [this] { stepByHand(1); });
    LocHALVANE::INS().writeLabel(child<TextField>("txtMG"), LocHALVANE::IDS_TR_MORE_GAMES);
}

void Carousel::start(Thumbnails set) {
    LocHALVANE::INS().loadCookiesOrUseOSlangOrSetDefault();
    set_ = std::move(set);
    // Forgotten with each new set, so a game that comes back in a later set is reported again.
    bannerAlreadySendedImpressions.clear();
    clock_ = pause_ = iconInxNow = 0;
    refresh();
    clip("icoCont.osv").gotoAndPlay(1);
}

void Carousel::clear() {
    // The set is emptied before its thumbnails are removed, so nothing can step through it
    // meanwhile.
    for (const auto& thumbnail : std::exchange(set_, {})) thumbnail->remove();
    for (const std::string_view animation : animations) clip(animation).stop();
}

void Carousel::refresh() {
    if (set_.empty()) return;
    for (const std::string_view animation : animations) clip(animation).gotoAndPlay(1);
    showGame();
}

void Carousel::tick() {
    if (!shown()) return;
    // The clock stands still during the pause and then goes on: a press at 3 seconds gives about 5
    // + 2 = 7 seconds until the next game.
    if (pause_ > 0) {
        pause_ -= secondsPerFrame;
    } else if ((clock_ += secondsPerFrame) >= secondsPerGame) {
        clock_ = 0;
        step(1);
    }
}

void Carousel::stepByHand(int by) {
    pause_ = secondsPerGame;
    step(by);
}

void Carousel::step(int by) {
    const int count = static_cast<int>(set_.size());
    if (count == 0) return;
    set_[iconInxNow]->remove();
    // Adding count keeps a step to the left from going negative: with 5 games, 0 leads to (0 - 1 +
    // 5) % 5 = 4.
    iconInxNow = (iconInxNow + by + count) % count;
    showGame();
    clip("icoCont.osv").gotoAndPlay(1);
}

void Carousel::showGame() {
    const BannerGame& game = set_[iconInxNow]->game();
    LocHALVANE::INS().writeInArea(child<TextField>("txt"), toUpper(game.name), 1, titleSize);
    if (bannerAlreadySendedImpressions.insert(game.campaign).second)
        service_.reportGameImpression(game.campaign);
    if (iconInxNow >= thumbnailCount) return;
    child("icoCont").add(set_[iconInxNow]).fill(carouselIconArea);
    // The icon was just added above it, so the overlay has to be brought back to the front.
    child("icoCont.osv").raise();
}

}  // namespace halvane::construct
