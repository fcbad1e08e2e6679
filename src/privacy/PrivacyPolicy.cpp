/*
 * Starts the consent popups and the cookie bar, and passes the host's calls on to the controller.
 * `init` either reads the stored description again, when `int_agree` is 1, or asks the server for
 * a new one. That request races a frame counter: whichever ends first resets `waiting_` and so
 * stops the other, and a failed request, a timeout or an unusable description leads to
 * `loadDefaultGlobVar`. The cookie bar runs apart from this, with a request of its own in
 * `EUzone`, and its reply counts only while `show_EUbar` is still set.
 */
#include "privacy/PrivacyPolicy.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "privacy/CtrlEU.h"
#include "privacy/Defaults.h"
#include "privacy/PrivacyBottomBar.h"
#include "privacy/TextFiles.h"
#include "privacy/language/JsonValue.h"

namespace privacy {

using namespace engine;

namespace {

constexpr const char* agreementFile = "agree.ptx";

}  // namespace

PrivacyPolicy::PrivacyPolicy() : bar_(std::make_shared<PrivacyBottomBar>()) {}

PrivacyPolicy& PrivacyPolicy::INS() {
    return instanceOf<PrivacyPolicy>();
}

void PrivacyPolicy::init(Node& root, int width, int height) {
    // The controller is made once and kept, so a later call only adds it to the given root and
    // fits it to the new size. The debug switch is read here alone and has to be set before the
    // first call.
    if (!controller_) controller_ = std::make_shared<CtrlEU>(DEBUG_POPUP_ALWAYS_ASK_AGE != 1);
    root.add(controller_);
    controller_->setScale(height / stageHeight);
    controller_->setPosition({width / 2.0, height / 2.0});
    controller_->aspectStageWH = static_cast<double>(width) / height;
    if (getGlobalValue("int_agree") == Value(1)) {
        loadPopupSettings();
    } else {
        loadPopupData();
    }
}

void PrivacyPolicy::loadPopupSettings() {
    log("[ccccccccccccccccccccc LOADPOPUPSETTINGS]:");
    const std::string stored = controller_->defaultSettingsData;
    // The two texts that ship with the program are read with `Kept`, as in `loadDefaultGlobVar`; a
    // description that came from elsewhere is read with `Open`.
    const bool builtIn = stored == initialDescription || stored == defaultDescription;
    if (!controller_->parse(stored, builtIn ? CtrlEU::Answers::Kept : CtrlEU::Answers::Open)) {
        loadDefaultGlobVar();
    }
    restoreConsentButton();
}

void PrivacyPolicy::loadPopupData() {
    const std::string address = outside().settings.consentUrl +
                                "consent.php?&application_id=" + percentEncode(platform_.applicationID) +
                                "&os=" + percentEncode(platform_.platformOS);
    waiting_.emplace();
    stage().on(events::frame, *waiting_, [this] { countReplyWait(); });
    fetch({address}, *waiting_, [this, address](const platform::HttpReply& reply) {
        // Ends the frame count before the reply is handled, so the timeout cannot load the
        // defaults over a description that has just been read.
        waiting_.reset();
        if (reply) return receiveDescription(*reply);
        log("\t!!!!\tERROR [PrivacyPolice] loadPopupData: " + address);
        loadDefaultGlobVar();
        // The check comes after the defaults are loaded and sends without the filter for values
        // already reported. Someone who has answered before causes no report here.
        if (!controller_->answered()) makeCallbackToServer(false);
    });
}

void PrivacyPolicy::receiveDescription(const std::string& description) {
    if (severStringLoaded) severStringLoaded();
    // Both values must be taken before `parse`, which reads the new description into the
    // controller and enlarges the popup. Despite its name, the flag says only that an answer
    // existed, not that it was a refusal.
    const bool declinedBefore = controller_->answered();
    const Pose unstretched = controller_->curPopUp->pose();
    const bool goesOn = controller_->parse(description);
    // A readable description stands if nobody had answered yet, or if it brings popups. With an
    // earlier answer and no popups, the fallback below loads the stored popups instead, so there
    // is still something to reopen.
    if (goesOn && (!declinedBefore || controller_->hasPopups())) return;
    // Every reading enlarges the popups, and this one counts as none.
    controller_->curPopUp->setPose(unstretched);
    loadDefaultGlobVar();
}

void PrivacyPolicy::countReplyWait() {
    // The count is raised before the comparison, so 150 frames pass quietly and the 151st gives up
    // on the server.
    if (++framesWaited_ <= replyWait) return;
    waiting_.reset();
    loadDefaultGlobVar();
}

void PrivacyPolicy::loadDefaultGlobVar() {
    log("[PrivacyPolicy] loadDefaultGlobVar()");
    // Whoever has answered gets the popups that they answered, so they can change their mind offline too.
    const bool answered = controller_->answered();
    controller_->parse(answered ? controller_->defaultSettingsData : std::string(defaultDescription),
                       CtrlEU::Answers::Kept);
    if (answered) restoreConsentButton();
}

// Takes the button's scale from the stored `int_btn_consent`, so it must run after the description
// has been parsed.
void PrivacyPolicy::restoreConsentButton() {
    controller_->setConsentButtonScale(getGlobalValue("int_btn_consent").integer());
}

Value PrivacyPolicy::getGlobalValue(const std::string& key) const {
    return controller_ ? controller_->getVal(key) : nullptr;
}

void PrivacyPolicy::setGlobalValue(const std::string& key, const Value& value) {
    if (controller_) controller_->setVal(key, value);
}

void PrivacyPolicy::makeCallbackToServer(bool check) {
    if (controller_) controller_->makeCallbackToServer(check);
}

std::shared_ptr<Node> PrivacyPolicy::btnMainPrivacy() const {
    return controller_ ? controller_->btnMainPrivacy : nullptr;
}

std::shared_ptr<Node> PrivacyPolicy::btnMainConsent() const {
    return controller_ ? controller_->btnMainConsent : nullptr;
}

void PrivacyPolicy::EUzone(Clip& root, int barHeight) {
    show_EUbar = true;
    // Zero keeps the height in force, which is 150 until a caller gives another.
    if (barHeight != 0) barHeight_ = barHeight;
    loader_.retryWhileOnFrameOf(root);
    const std::string address = outside().settings.consentUrl + "cookie.privacy.php";
    // The root is held weakly because it may be gone by the time the reply arrives; the reply is
    // then dropped.
    fetch({address}, *this, [this, address, host = Weak(&root)](const platform::HttpReply& reply) {
        if (!reply) return log("[errorPrivacyEUzone]:" + address);
        if (host) receiveCookieReply(*host, *reply);
    });
}

void PrivacyPolicy::receiveCookieReply(const Node& root, const std::string& reply) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and ends here. The flag is tested again because `hideBar` may have been called while the
    // request was under way.
    const auto object = nlohmann::json::parse(reply, nullptr, false);
    if (!object.is_object() || !show_EUbar) return;
    const auto field = [&](const char* key) {
        // A missing key reads as a null `Value`, so the reply may leave out any field.
        return object.contains(key) ? fromJson(object[key]) : nullptr;
    };
    const bool agreed = Value(readTextFile(agreementFile)).integer() != 0;
    if (DEBUG == 0 && (agreed || !field("ans").truth())) return;
    bar_->show(root, barHeight_,
               {asText(field("text_msg")), asText(field("learn_more_msg")), asText(field("learn_more_link")),
                asText(field("okay_button_msg"))});
}

void PrivacyPolicy::hideBar() {
    // Clearing the flag matters even when no bar is up: it keeps a reply still on its way from
    // showing one.
    show_EUbar = false;
    bar_->remove();
}

void PrivacyPolicy::saveAgree() {
    // `receiveCookieReply` reads this text back as a number, and anything but zero counts as
    // agreement.
    writeTextFile(agreementFile, "1");
}

}  // namespace privacy
