/*
 * Builds the gear and its menu, finds them a place on the stage and takes them away again. When
 * the clip comes onto the stage, start works out the quarter it lies in, pulls the gear inside the
 * stage, fills the menu with the two buttons that PrivacyPolicy holds and begins to watch the
 * screen. The quarter stays fixed from then on and, together with the width of the consent button,
 * decides which menu frame is shown. The clip needs a parent by then, because the parent is what
 * gets moved, raised and finally removed.
 */
#include "privacy/BtnConfig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Runtime.h"
#include "privacy/PrivacyPolicy.h"
#include "props/Buttons.h"

namespace privacy {

using namespace engine;

namespace {

/// Towards the corner of each quarter.
constexpr std::array<Point, 4> outwards{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

/// Two frames for each quarter: without the consent button, and with it.
Timeline menuTimeline() {
    Timeline t("ConfigMenu", 8);
    Placement& privacy = t.add("btnPrv", group({nothing()}));
    Placement& consent = t.add("btnCns", group({nothing()}));
    for (int frame = 1; frame <= 8; ++frame) {
        // Frames 5 and 6 belong to quarter 3, the bottom right. Its corner is (1, 1), so the
        // privacy button lies at (-100, -114) and, on frame 6, the consent button at (-100, -224).
        const Point inwards = outwards[(frame - 1) / 2] * -1;
        if (frame > 1) {
            privacy.key(frame);
            consent.key(frame);
        }
        privacy.at(inwards.x * 100, inwards.y * 114);
        consent.at(inwards.x * 100, inwards.y * (frame % 2 == 0 ? 224 : 114));
    }
    return t;
}

Timeline buttonTimeline() {
    using namespace props;
    Timeline t("BtnConfigMc");
    t.add("menu", menuTimeline()).showing(1).hidden();
    t.add("btnConfig", looks("Gear", {roundButton(Icon::Gear, palette::indigo),
                                      roundButton(Icon::Cross, palette::indigo)}));
    return t;
}

// The loop tries quarters 2 to 4, so the top left is what remains, also for a point on a centre
// line. A point at (300, -200) from the centre matches the corner (1, -1) and gives 2.
int quarterOf(Point onStage) {
    const Point fromCentre = Point{std::trunc(onStage.x), std::trunc(onStage.y)} - stageRect.centre();
    for (int quarter = 2; quarter <= 4; ++quarter) {
        const Point corner = outwards[quarter - 1];
        if (fromCentre.x * corner.x > 0 && fromCentre.y * corner.y > 0) return quarter;
    }
    return 1;
}

void fillSlot(Node& slot, const std::shared_ptr<Node>& button) {
    slot.removeChildren();
    if (button) slot.add(button);
}

}  // namespace

BtnConfig::BtnConfig() : Clip(buttonTimeline()), menu(clip("menu")), btnConfig(clip("btnConfig")) {
    name = "settings";
    on(events::addedToStage, *this, &BtnConfig::start);
}

void BtnConfig::start() {
    // A second arrival on the stage would add the listeners below once more.
    off(events::addedToStage, *this);
    quarter_ = quarterOf(toStage({}));
    btnConfig.on(events::press, *this, [this] { showMenu(!menu.visible); });
    // What the menu leads to covers it, and nobody wants it back afterwards.
    menu.on(events::press, *this, [this] { showMenu(false); });
    place();
    fillSlot(menu.child("btnPrv"), PrivacyPolicy::INS().btnMainPrivacy());
    fillSlot(menu.child("btnCns"), PrivacyPolicy::INS().btnMainConsent());
    layOutMenu();

    parent()->raise();
    // If no clip is found here, watchScreen removes the holder at its first check.
    screen_ = parent()->ancestor<Clip>();
    if (screen_) screenFrame_ = screen_->currentFrame();
    stage().on(events::frame, *this, &BtnConfig::watchScreen);
}

void BtnConfig::place() {
    Node& holder = *parent();
    const PrivacyPolicy& facade = PrivacyPolicy::INS();
    // This throws the holder far past its corner, and keepInside then draws the gear back to the
    // border. It has to happen before the wanted place is measured.
    if (facade.btnConfigMagnetCorner) holder.setPosition(outwards[quarter_ - 1] * 5000);
    if (Node& marker = *holder.children().front(); &marker != this) marker.remove();

    // With a size of 90 and a border of 20 the margin is 45 + 20 - 10 = 55, so in a room of 1000 a
    // place of 5000 becomes 945 and a place of 3 becomes 55.
    const auto keepInside = [&](double place, double size, double room) {
        const double margin = std::trunc(size / 2) + facade.btnConfigBorder - 10;
        return std::min(std::max(place, margin), room - margin);
    };
    const Point wanted = toStage({});
    setPosition(holder.fromStage({keepInside(wanted.x, btnConfig.width(), stageWidth),
                                  keepInside(wanted.y, btnConfig.height(), stageHeight)}));
}

void BtnConfig::showMenu(bool shown) {
    menu.visible = shown;
    btnConfig.gotoAndStop(shown ? 2 : 1);
    // A slow server's description may have brought the consent button since the start.
    layOutMenu();
}

void BtnConfig::layOutMenu() {
    const auto consent = PrivacyPolicy::INS().btnMainConsent();
    // Quarter 3 gives frame 6 while the consent button has a width, and frame 5 when it is missing
    // or scaled to 0.
    menu.gotoAndStop(2 * quarter_ - (consent && consent->scaleX() > 0 ? 0 : 1));
}

void BtnConfig::watchScreen() {
    if (onStage() && screen_ && screen_->currentFrame() == screenFrame_) return;
    stage().off(events::frame, *this);
    if (parent()) parent()->remove();
}

}  // namespace privacy
