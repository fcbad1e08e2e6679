/*
 * Shows the policy as a long text field moved behind a fixed window, or a short plea when the text
 * is too small to be a policy. updText chooses between the two and sets the limits of scrolling.
 * show adds the listeners, press begins a drag, and followDrag moves the text once a frame until
 * the release. scrollTo keeps the text, its crop and the thumb in step, so every move of the text
 * should go through it.
 */
#include "privacy/McPolicy.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "privacy/Symbols.h"
#include "props/Buttons.h"

namespace privacy {

using namespace engine;

namespace {

constexpr std::size_t shortestPolicy = 3000;
constexpr std::string_view pleaseConnect = "Please connect to Internet to read our Privacy Rules";
constexpr Color linkColor = 0x00C26F;

/// The part of the page through which the text is seen.
constexpr Rect window{-450, -340, 880, 680};
constexpr double pleaWidth = 560;
constexpr double thumbTop = -260;
constexpr double thumbTravel = 555;

}  // namespace

Timeline McPolicy::timeline() {
    Timeline t("McPolicy");
    t.add(art("privacy/policy_page")).at(-stageWidth / 2, -stageHeight / 2);
    t.add(art("privacy/shield")).at(-568, -300).rotate(-8);
    t.add("offline", art("privacy/offline")).at(0, -130);
    t.add("txt", textField(window.width, window.height, {.color = ink})).at(window.x, window.y);
    t.add("track", art("privacy/scroll_track")).at(464, thumbTop);
    t.add("btnScroll", art("privacy/scroll_thumb")).at(464, thumbTop);
    t.add("btnClose", props::roundButton(props::Icon::Cross)).at(572, -316);
    return t;
}

// The upper limit is read from the text's place on the timeline. This relies on txt being declared
// before upperLimit_ in the class.
McPolicy::McPolicy() : Clip(timeline()), txt(child<TextField>("txt")), upperLimit_(txt.y()) {
    name = "policy";
    setTier(Tier::Dialog);
    txt.setWordWrap(true);
    txt.setLinkFormat({.color = linkColor, .bold = true});
}

void McPolicy::updText(std::string_view html) {
    hasPolicy_ = utf16Length(html) >= shortestPolicy;
    child("offline").visible = !hasPolicy_;
    child("track").visible = child("btnScroll").visible = hasPolicy_;
    txt.setWidth(hasPolicy_ ? window.width : pleaWidth);
    txt.setX(hasPolicy_ ? window.x : -pleaWidth / 2);
    if (hasPolicy_) {
        txt.setFormat({.size = 23, .align = Align::Left});
        txt.setHtml(html);
        txt.setHeight(txt.textHeight() + 100);
        // A field 3000 high gets a lower limit of -2600. At that end its bottom edge is at 400,
        // and the 100 added above puts the last line at about 300, inside the window that ends at
        // 340.
        lowerLimit_ = 400 - txt.extent().height;
        scrollTo(upperLimit_);
    } else {
        txt.setText(pleaseConnect);
        txt.setFormat({.size = 35, .align = Align::Center});
        txt.setHeight(500);
        lowerLimit_ = 0;
        scrollTo(lowerLimit_);
    }
}

void McPolicy::show(const Node& onStage) {
    if (!onStage.onStage()) return;
    on(events::press, *this, &McPolicy::press);
    stage().on(events::frame, *this, &McPolicy::followDrag);
    stage().on(events::release, *this, [this] { pointerY_.reset(); });
    setPosition(stageRect.centre());
    stage().add(shared_from_this());
}

void McPolicy::hide() {
    disposeScrolling();
    remove();
}

void McPolicy::disposeScrolling() {
    pointerY_.reset();
    off(events::press, *this);
    stage().off(events::frame, *this, &McPolicy::followDrag);
    stage().off(events::release, *this);
}

void McPolicy::press(Event& event) {
    event.stop();
    // This comes before the test for the close button, because hide clears the drag again.
    pointerY_ = event.position.y;
    if (event.target == &child("btnClose")) hide();
}

void McPolicy::followDrag() {
    if (!pointerY_) return;
    const double y = txt.y() + stage().pointer().y - *pointerY_;
    pointerY_ = stage().pointer().y;
    // The order matters for the plea, whose lower limit of 0 lies below the upper limit of -340:
    // whatever the drag, the result is 0 and the plea stays still.
    scrollTo(std::max(std::min(y, upperLimit_), lowerLimit_));
}

void McPolicy::scrollTo(double y) {
    txt.setY(y);
    txt.crop = Rect{0, window.y - y, window.width, window.height};
    // The test avoids dividing zero by zero when both limits are equal. With limits of -340 and
    // -2600, a y of -1470 gives a share of 0.5 and puts the thumb at -260 + 277.5 = 17.5.
    const double share = y == upperLimit_ ? 0 : (y - upperLimit_) / (lowerLimit_ - upperLimit_);
    child("btnScroll").setY(thumbTop + thumbTravel * share);
}

}  // namespace privacy
