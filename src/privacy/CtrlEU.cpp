/*
 * Runs the consent dialogue from a textual description. The part before the popups sets listed
 * properties and runs the start commands; the rest is kept as named bodies, from which the single
 * popup object is rebuilt at each jump. Commands reach the controller through the Scope methods,
 * where a name belongs either to an element of the open popup or to the table of values. Every run
 * of commands goes through supervise, so a description that jumps in circles ends with the popups
 * closed. Closing them saves the values and tells the game to go on.
 */
#include "privacy/CtrlEU.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "privacy/Defaults.h"
#include "privacy/PrivacyPolicy.h"
#include "privacy/Symbols.h"
#include "privacy/language/Nesting.h"

namespace privacy {

using namespace engine;

namespace {

constexpr std::string_view storeName = "halEU";

}  // namespace

CtrlEU::CtrlEU(bool restore)
    : btnMainPrivacy(BtnMainPrivacy().create()),
      btnMainConsent(BtnMainConsent().create()),
      defaultSettingsData(initialDescription),
      shadow_(McBgCover().create()) {
    provide<CtrlEU>(*this);
    name = "ctrlEU";
    btnMainPrivacy->name = "btnMainPrivacy";
    btnMainConsent->name = "btnMainConsent";
    shadow_->name = "shadow";
    setTier(Tier::Dialog);
    if (restore) load();
    setConsentButtonScale(0);
    // Only what is listed here can be set by a path in the head of a description; other paths are
    // logged and skipped.
    listProperties();

    on(events::press, *this, [this] { jumps_ = 0; });
    btnMainPrivacy->on(events::press, *this, [this] { gotoPopup("privacy"); });
    btnMainConsent->on(events::press, *this, [this] {
        jumps_ = 0;
        parseCmdList("int_from_menu=1; goto=popup_parents_flag;");
    });
}

CtrlEU& CtrlEU::INS() {
    return provided<CtrlEU>();
}

void CtrlEU::listProperties() {
    properties_.listPart("btnMainPrivacy", *btnMainPrivacy);
    properties_.listPart("btnMainConsent", *btnMainConsent);
    properties_.listPart("curPopUp", curPopUp->properties);
    properties_.list("defaultSettingsData", {},
                     [this](const Value& to) { defaultSettingsData = asText(to); });
    properties_.listNumber("aspectStageWH", largestScale, {}, [this](double to) { aspectStageWH = to; });
}

// The description is stored only while there is no answer, so an answered player keeps the one
// stored before. The answers mode holds for this reading alone, and commands from later presses
// write freely again. A jump to "game" lets the game go on even without an answer, because
// closePopups sets handedOver_. If nothing goes on, the values return to the copy taken at the
// start.
bool CtrlEU::parse(std::string description, Answers answers) {
    const ValueTable before = values_;
    const bool answeredBefore = answered();
    if (!answeredBefore) {
        defaultSettingsData = description;
        outside().stores.set(storeName, "defaultSettingsData", description);
    }
    descriptionRead_ = true;
    handedOver_ = false;
    jumps_ = 0;

    answers_ = answers;
    supervise([&] { readDescription(description); });
    answers_ = Answers::Open;

    const bool goesOn = handedOver_ || popupOpen() || (answeredBefore && answered());
    if (!goesOn) values_ = before;
    return goesOn;
}

void CtrlEU::readDescription(std::string_view description) {
    // Without a "popup_group" the head is the whole text and the group is empty, so the popups of
    // an earlier description stay.
    const std::string_view head = description.substr(0, description.find("popup_group"));
    const std::string group(description.substr(head.size()));
    for (const auto& [path, value] : parsePrm(head)) {
        // Start commands run at their place in the head, before the settings that follow them and
        // before the new popups are taken in.
        if (path == "onStart") {
            interpreter_.parseCmdList(value);
        } else if (!properties_.setNestedObj(path, std::string(value))) {
            log("\t!!!\t[CtrlEU]:mainParse: no parameter in element ''->" + group + " " + std::string(path));
        }
    }
    screenSizeStretch();
    if (group.empty()) return;

    popups_.clear();
    if (const auto groups = parseObj(group); !groups.empty()) {
        // The order of the description is kept, because the first popup is the one that opens by
        // itself.
        for (const auto& [popup, body] : parseObj(groups.front().body)) popups_.emplace_back(popup, body);
    }
    if (!answered() && hasPopups()) makePopup(popups_.front().first);
}

/// The stage is stretched to the screen; this gives the popups their proportions back.
void CtrlEU::screenSizeStretch() {
    const platform::Device& device = outside().device;
    const double scaleY = limited(curPopUp->scaleY() * PrivacyPolicy::INS().popupSize, largestScale);
    // With a scaleY of 1 and an aspect of 1.6, a screen of 1600 by 800 gives 1.6 * 800 / 1600 =
    // 0.8, and one of 1280 by 800 gives 1.
    const double scaleX =
        limited(scaleY * aspectStageWH * device.screenHeight / device.screenWidth, largestScale);
    curPopUp->setScale(scaleX, scaleY);
    curPopUp->setX(limited(curPopUp->x() * scaleX, largestLength));
}

void CtrlEU::parseCmdList(std::string commands) {
    supervise([&] { interpreter_.parseCmdList(commands); });
}

void CtrlEU::supervise(const std::function<void()>& action) {
    const Nesting nesting(supervised_);
    try {
        action();
    } catch (const Runaway&) {
        // Only the outermost call closes the popups. An inner one passes the exception on, so that
        // the commands around it stop too.
        if (supervised_ > 1) throw;
        log("\t!!!\t[CtrlEU]:the description does not come to an end");
        closePopups();
    }
}

// The policy opens without counting as a jump and leaves the popup as it is. The count starts
// again at a press or a new description, so the seventeenth jump in a row throws, even one to
// "game".
void CtrlEU::gotoPopup(const std::string& name) {
    if (name == "privacy") return PrivacyPolicy::INS().show(*this);
    if (++jumps_ > maxJumps) throw Runaway();
    if (name == "game") return closePopups();
    makePopup(name);
}

void CtrlEU::makePopup(const std::string& name) {
    if (!descriptionRead_) return;
    const auto popup = std::ranges::find(popups_, name, &decltype(popups_)::value_type::first);
    if (popup == popups_.end()) {
        log("\t!!!\t[CtrlEU]:findBody >> no key in arr ");
        return closePopups();
    }
    raise();
    add(shadow_);
    add(curPopUp);
    stage().on(events::frame, *this, &CtrlEU::runFrameCommands);
    curPopUp->build(popup->second);
    // An empty popup would leave the shadow with nothing to press. The first test avoids closing
    // twice when the popup is already gone.
    if (popupOpen() && curPopUp->children().empty()) closePopups();
}

// Jumps made from here add to the same count, as a new frame does not reset it.
void CtrlEU::runFrameCommands() {
    for (const auto& element : curPopUp->elements()) {
        // An earlier element's commands may have replaced the popup.
        if (element->parent() && !element->onEf().empty()) parseCmdList(element->onEf());
    }
}

void CtrlEU::closePopups() {
    handedOver_ = true;
    // A value the description has set, such as 0 for no report, is left alone; 1 makes
    // makeCallbackToServer send.
    if (getVal("int_callback").null()) setVal("int_callback", 1);
    // The values are stored before the game hears that the forms are closed.
    save();
    if (const auto& closed = PrivacyPolicy::INS().allFormsClosedFun) closed();
    stage().off(events::frame, *this);
    curPopUp->dispose();
    shadow_->remove();
}

Value CtrlEU::read(const Reference& name) {
    Properties* element = curPopUp->propertiesOf(name.element);
    return element ? element->getNestedObj(name.path) : getVal(std::string(name.path));
}

void CtrlEU::write(const Reference& name, const Value& value) {
    const std::string path(name.path);
    if (Properties* element = curPopUp->propertiesOf(name.element)) {
        element->setNestedObj(path, value);
    } else if (answers_ == Answers::Open || getVal(path).null()) {
        setVal(path, value);
    }
}

void CtrlEU::setConsentButtonScale(double scale) {
    btnMainConsent->setScale(limited(scale, largestScale), btnMainConsent->scaleY());
}

void CtrlEU::showConsentButton(double scale) {
    setConsentButtonScale(scale);
    // The scale is read back from the button, so the value recorded is the limited one.
    values_.setDirectly("int_btn_consent", btnMainConsent->scaleX());
}

void CtrlEU::makeCallbackToServer(bool check) {
    if (check && getVal("int_callback") != Value(1)) return;
    const std::string query = values_.query();
    const std::string address = outside().settings.consentUrl + "consent.php" + (query.empty() ? "" : "?");
    // A failed request leaves int_callback at 1, so a later checked call sends the answers again.
    // Passing false for check sends them whatever the value is.
    fetch({address + query}, *this, [this](const platform::HttpReply& reply) {
        if (!reply) return;
        values_.setDirectly("int_callback", 0);
        save();
    });
}

void CtrlEU::save() {
    outside().stores.set(storeName, "level", values_.toStored());
}

void CtrlEU::load() {
    const std::string description = outside().stores.get(storeName, "defaultSettingsData").value_or("");
    // The initial description from the constructor stays unless the store holds one with content.
    if (!description.empty()) defaultSettingsData = description;
    values_ = ValueTable::fromStored(outside().stores.get(storeName, "level").value_or(""));
}

}  // namespace privacy
