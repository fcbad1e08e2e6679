/*
 * Lays a bar with a message, a link and an okay button along the bottom of the stage. show takes
 * the wording and sets the height, and from the height follow the place of the bar, the size of
 * the button and the fitting of the message. The message is fitted as plain text first and then
 * written again as markup, so that its tail becomes the link. Pressing okay records the agreement
 * and hides the bar, while the link opens the policy over it.
 */
#include "privacy/PrivacyBottomBar.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "localization/Fitting.h"
#include "privacy/PrivacyPolicy.h"
#include "privacy/Symbols.h"
#include "props/Buttons.h"

namespace privacy {

using namespace engine;

namespace {

constexpr Color linkColor = 0xFF9715;

Timeline McPrivacyBottomBar() {
    Timeline label;
    label.add("txt", textField(130, 44, {.color = ink, .align = Align::Center}));
    Timeline okay;
    okay.add(props::button(art("props/ui/button_wide", honey))).scale(0.52);
    okay.add("txt", label).at(-65, -22).passive();

    Timeline t("McPrivacyBottomBar");
    t.add("bg", art("privacy/cookie_bar")).at(-stageWidth / 2, 0);
    t.add("txt", textField(950, 200, {.color = props::palette::cream})).at(-606, 0);
    t.add("btnOk", okay).at(492, 100);
    t.add("link", zone({0, 0, 200, 50}));
    return t;
}

void writeInArea(TextField& field, std::string_view text, int maxLine, int size) {
    localization::fitText(field, text, {.maxLine = maxLine, .size = size, .centreY = field.height() / 2});
}

/// The server's words are shown as they are, never taken for markup.
std::string asHtml(std::string_view text) {
    std::string html;
    for (const char c : text) {
        // The line breaks of the fitted text become break tags, so the lines stay as they were
        // fitted.
        html += c == '<' ? "&lt;" : c == '&' ? "&amp;" : c == '\n' ? "<br>" : std::string(1, c);
    }
    return html;
}

bool isWebAddress(std::string_view address) {
    const std::string lower = toLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

PrivacyBottomBar::PrivacyBottomBar() : Clip(McPrivacyBottomBar()), txt(child<TextField>("txt")) {
    name = "cookieBar";
    setTier(Tier::Dialog);
    txt.setLinkFormat({.color = linkColor, .bold = true});
    txt.on(events::press, *this, [this](Event& event) {
        if (!txt.linkAt(txt.fromStage(event.position)).empty()) hndShowPrivacy();
    });
    // This zone covers the start of the link, beside the listener on the text itself.
    child("link").on(events::press, *this, &PrivacyBottomBar::hndShowPrivacy);
    child("btnOk").on(events::press, *this, [] {
        PrivacyPolicy::INS().saveAgree();
        PrivacyPolicy::INS().hideBar();
    });
}

void PrivacyBottomBar::show(const Node& onStage, int height, const Wording& wording) {
    if (!onStage.onStage()) return;
    learnMoreLink_ = wording.learnMoreLink;
    // Empty wording leaves the message and the link text as they were, but the link address is
    // replaced each time.
    if (!wording.message.empty()) message_ = wording.message;
    if (!wording.learnMore.empty()) learnMore_ = wording.learnMore;
    stage().add(shared_from_this());
    setX(stageWidth / 2);
    setHeight(height);
    writeInArea(child<TextField>("btnOk.txt.txt"), wording.okay.empty() ? "Okay" : wording.okay, 1, 28);
}

void PrivacyBottomBar::setHeight(double height) {
    setY(stageHeight - height);
    child("bg").setHeight(height);
    placeOkayButton(height);
    txt.setHeight(height);
    writeMessage();
}

void PrivacyBottomBar::placeOkayButton(double height) {
    Node& button = child("btnOk");
    button.setScale(1.5);
    // In a bar of 100, a button that is too tall is set to 110 and its width then follows the same
    // scale. Its y becomes min(50, 100 - 55) = 45, so it ends at the bar's lower edge and stands
    // 10 above the upper one. A button of 80 stays centred at 50.
    if (button.height() > height) button.setHeight(height + 10);
    button.setScale(button.scaleY());
    button.setY(std::min(height / 2, height - button.height() / 2));
}

void PrivacyBottomBar::writeMessage() {
    writeInArea(txt, message_ + " " + learnMore_, 3, 48);
    // The link is found by its length from the end. In "We use cookies. Learn more" the link text
    // has 10 characters of 26, so it starts at 16. The inner min keeps the unsigned subtraction
    // from wrapping when the text is shorter than the link.
    const auto linkStart = [this](std::string_view text) {
        return text.size() - std::min(text.size(), learnMore_.size());
    };
    const std::string fitted = txt.text();
    txt.setHtml(asHtml(fitted.substr(0, linkStart(fitted))) + "<a href=\"event:hndShowPrivacy\">" +
                asHtml(fitted.substr(linkStart(fitted))) + "</a>");
    const Rect first = txt.characterBox(linkStart(txt.text()));
    child("link").setPosition({txt.x() + first.x, first.y + 5});
}

void PrivacyBottomBar::hndShowPrivacy() {
    PrivacyPolicy::INS().show(*this);
    // The policy is shown whatever the address is. The request only leads to a line in the log,
    // and the body of the reply is not used.
    if (!isWebAddress(learnMoreLink_)) return;
    fetch({learnMoreLink_}, *this, [link = learnMoreLink_](const platform::HttpReply& reply) {
        log((reply ? "[LEAR_MORE_CLICK]:" : "[errorLEAR_MORE_CLICK]:") + link);
    });
}

}  // namespace privacy
