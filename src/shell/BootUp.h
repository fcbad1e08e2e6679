#pragma once

#include "shell/Services.h"

namespace shell {

/// The boot gate: nothing that talks to an ad network or the publisher starts before consent is settled.
/// It is an empty child of the root, whose start-up screen it switches from waiting to loading.
class BootUp final : public engine::Node, public std::enable_shared_from_this<BootUp> {
    struct OnlyInit {};

public:
    /// Raised at every settling, the first time while `isInit` is still false.
    static constexpr std::string_view CONSENT_ACQUIRE = "CONSENT_ACQUIRE";
    static constexpr int STAGE_WIDTH = engine::stageWidth;
    static constexpr int STAGE_HEIGHT = engine::stageHeight;

    explicit BootUp(OnlyInit);

    /// Makes the game's one gate at the first call.
    static std::shared_ptr<BootUp> init();
    /// Throws before `init`.
    static BootUp& instance();

    std::string type() const override { return "BootUp"; }

    bool isInit() const { return isInit_; }
    /// Whether interest-based ads are allowed.
    bool isIBA() const { return isIBA_; }
    bool isCoppa() const;
    bool isCoppaEU() const;
    std::string getContentRating() const;
    const std::optional<std::string>& advertiserId() const { return device_.id; }

    void addConfigBtn(engine::Node& holder);

private:
    void receivedAdId(const AdvertisingId::Answer& answer);
    void initRoot();
    void hndSeverStringLoaded();
    void hndFormsClosed();

    AdvertisingId::Answer device_;
    bool isInit_ = false;
    bool isIBA_ = true;
};

}  // namespace shell
