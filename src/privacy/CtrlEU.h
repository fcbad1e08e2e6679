#pragma once

#include "privacy/elements/HalPopup.h"
#include "privacy/language/Interpreter.h"
#include "privacy/language/ValueTable.h"

namespace privacy {

/// The popup controller: reads descriptions, shows their popups, and keeps and reports the answers.
class CtrlEU final : public engine::Node, private Scope {
public:
    /// Whether a description's commands may change values that are already set.
    enum class Answers { Open, Kept };

    /// Jumps that follow one another with no press between them.
    static constexpr int maxJumps = 16;

    explicit CtrlEU(bool restore = true);
    static CtrlEU& INS();

    std::string type() const override { return "CtrlEU"; }

    /// False when the description leaves the game waiting: no answer, no popup and no handing over. The
    /// values are then as they were before.
    bool parse(std::string description, Answers answers = Answers::Open);
    void parseCmdList(std::string commands);
    bool hasPopups() const { return !popups_.empty(); }
    void popupXY(int x, double y) { curPopUp->setPosition({static_cast<double>(x), y}); }
    void setConsentButtonScale(double scale);

    Value getVal(const std::string& key) const { return values_.getVal(key); }
    void setVal(const std::string& key, const Value& value) { values_.setVal(key, value); }
    bool answered() const { return !getVal("int_agree").null(); }
    void makeCallbackToServer(bool check = true);

    const std::shared_ptr<Node> btnMainPrivacy;
    const std::shared_ptr<Node> btnMainConsent;
    const std::shared_ptr<HalPopup> curPopUp = std::make_shared<HalPopup>();
    std::string defaultSettingsData;
    double aspectStageWH = 1;

private:
    Value read(const Reference& name) override;
    void write(const Reference& name, const Value& value) override;
    void save() override;
    void gotoPopup(const std::string& name) override;
    void showConsentButton(double scale) override;

    void load();
    void listProperties();
    /// Closes the popups if the action runs away.
    void supervise(const std::function<void()>& action);
    void readDescription(std::string_view description);
    void screenSizeStretch();
    void makePopup(const std::string& name);
    bool popupOpen() const { return shadow_->parent() != nullptr; }
    void runFrameCommands();
    void closePopups();

    Properties properties_{*this};
    Interpreter interpreter_{*this};
    ValueTable values_;
    std::vector<std::pair<std::string, std::string>> popups_;
    std::shared_ptr<Node> shadow_;
    Answers answers_ = Answers::Open;
    bool descriptionRead_ = false;
    bool handedOver_ = false;
    int supervised_ = 0;
    int jumps_ = 0;
};

}  // namespace privacy
