#include "shell/BootUp.h"

#include <stdexcept>

#include "ads/AdId.h"
#include "engine/Runtime.h"
#include "privacy/BtnConfig.h"
#include "shell/Consent.h"

namespace shell {

using namespace engine;

namespace {

constexpr double popupSize = 1.19;

Consent& consent() {
    return instanceOf<Consent>();
}

}  // namespace

BootUp::BootUp(OnlyInit) {
    name = "bootUp";
    ads::AdId::events().on(ads::AdId::IDFA_RECEIVED, *this, &BootUp::receivedAdId);
    ads::AdId::init();
}

std::shared_ptr<BootUp> BootUp::init() {
    return instanceOf<BootUp>(OnlyInit{}).shared_from_this();
}

BootUp& BootUp::instance() {
    if (BootUp* gate = existing<BootUp>()) return *gate;
    throw std::logic_error("Call init method first");
}

bool BootUp::isCoppa() const {
    return consent().number("int_coppa") != 0;
}

bool BootUp::isCoppaEU() const {
    return consent().number("int_coppa_eu") != 0;
}

std::string BootUp::getContentRating() const {
    return consent().text("str_content_rating").value_or("");
}

void BootUp::addConfigBtn(Node& holder) {
    holder.emplace<privacy::BtnConfigMc>();
}

void BootUp::receivedAdId() {
    device_ = {ads::AdId::instance().id(), ads::AdId::instance().trackingEnabled()};
    stage().on(events::frame, *this, &BootUp::initRoot);
}

void BootUp::initRoot() {
    stage().off(events::frame, *this);
    consent().init({.root = *parent(),
                    .stageWidth = STAGE_WIDTH,
                    .stageHeight = STAGE_HEIGHT,
                    .popupSize = popupSize,
                    .severStringLoaded = {*this, &BootUp::hndSeverStringLoaded},
                    .allFormsClosedFun = {*this, &BootUp::hndFormsClosed}});
    const bool answeredBefore = consent().number("int_agree").has_value();
    if (answeredBefore) hndFormsClosed();
}

void BootUp::hndSeverStringLoaded() {
    // A description can also arrive for the settings button, when the start-up screen is long gone.
    if (Node* waiting = parent()->find("consentLoadingMc")) waiting->visible = false;
}

void BootUp::hndFormsClosed() {
    if (!isInit_) {
        parent()->child("consentLoadingMc").visible = false;
        for (auto piece : {"loadbar", "loading_txt", "Loader_txt"}) parent()->child(piece).visible = true;
    }
    if (device_.trackingLimited) consent().setNumber("int_iba", 0);
    isIBA_ = consent().number("int_iba").value_or(1) == 1;
    consent().makeCallbackToServer();
    dispatch(CONSENT_ACQUIRE);
    isInit_ = true;
}

}  // namespace shell
