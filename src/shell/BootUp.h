#pragma once

#include "ads/Host.h"
#include "engine/Node.h"
#include "platform/AdIdService.h"

namespace shell {

/// The boot gate: nothing that talks to an ad network or the publisher starts before consent is settled.
/// It is an empty child of the root, whose start-up screen it switches from waiting to loading.
class BootUp final : public engine::Node,
                     public ads::ConsentGate,
                     public std::enable_shared_from_this<BootUp> {
    struct OnlyInit {};

public:
    static constexpr int STAGE_WIDTH = engine::stageWidth;
    static constexpr int STAGE_HEIGHT = engine::stageHeight;

    explicit BootUp(OnlyInit);

    /// Makes the game's one gate at the first call.
    static std::shared_ptr<BootUp> init();
    /// Throws before `init`.
    static BootUp& instance();

    std::string type() const override { return "BootUp"; }

    engine::Dispatcher& settlings() override { return *this; }
    bool isInit() const override { return isInit_; }
    bool isIBA() const override { return isIBA_; }
    bool isCoppa() const override;
    bool isCoppaEU() const override;
    std::string getContentRating() const override;
    const std::optional<std::string>& advertiserId() const { return device_.id; }

    void addConfigBtn(engine::Node& holder);

private:
    void receivedAdId();
    void initRoot();
    void hndSeverStringLoaded();
    void hndFormsClosed();

    platform::AdIdentity device_;
    bool isInit_ = false;
    bool isIBA_ = true;
};

}  // namespace shell
