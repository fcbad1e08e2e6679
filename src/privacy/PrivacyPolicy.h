#pragma once

#include "privacy/PlatformPrivacy.h"
#include "privacy/PolicyLoader.h"
#include "privacy/language/Value.h"

namespace privacy {

class CtrlEU;
class PrivacyBottomBar;

/// The host's one way into the consent system, and also the panel that shows the privacy policy.
class PrivacyPolicy final : public McPolicy {
public:
    /// How many frames the server has for its description.
    static constexpr int replyWait = 150;

    PrivacyPolicy();
    static PrivacyPolicy& INS();

    /// Starts asking for consent, or takes up the answers of an earlier run.
    void init(Node& root, int width, int height);

    // Before `init`, these read null and do nothing.
    Value getGlobalValue(const std::string& key) const;
    void setGlobalValue(const std::string& key, const Value& value);
    /// With the check, only values that have not been reported yet are sent.
    void makeCallbackToServer(bool check = true);
    std::shared_ptr<Node> btnMainPrivacy() const;
    std::shared_ptr<Node> btnMainConsent() const;

    void disposeLoading() { loader_.stopRetrying(); }

    /// Shows the cookie bar if the server asks for it and the player has not agreed before.
    void EUzone(Clip& root, int barHeight = 0);
    void hideBar();
    void saveAgree();

    double popupSize = 1;
    /// Called whenever the popups hand over to the game.
    std::function<void()> allFormsClosedFun;
    /// Called when the server's description arrives, before it is read.
    std::function<void()> severStringLoaded;
    bool show_EUbar = false;
    bool btnConfigMagnetCorner = false;
    int btnConfigBorder = 5;
    /// 1 shows the cookie bar whatever the server and the player have said.
    int DEBUG = 0;
    /// 1 forgets the stored answers and description.
    int DEBUG_POPUP_ALWAYS_ASK_AGE = 0;

private:
    void loadPopupSettings();
    void loadPopupData();
    void receiveDescription(const std::string& description);
    void countReplyWait();
    void loadDefaultGlobVar();
    void restoreConsentButton();
    void receiveCookieReply(const Node& root, const std::string& reply);

    PlatformPrivacy platform_;
    std::shared_ptr<PrivacyBottomBar> bar_;
    int barHeight_ = 150;
    PolicyLoader loader_{*this};
    std::shared_ptr<CtrlEU> controller_;
    /// Owns the description request and its watch; without it a late reply is heard by nobody.
    std::optional<engine::Tracked> waiting_;
    int framesWaited_ = 0;
};

}  // namespace privacy
