#pragma once

#include "engine/Events.h"
#include "platform/AdIdService.h"

namespace ads {

/// Fetches the advertising identifier and the limit-ad-tracking flag, once in a run.
class AdId final : public engine::Tracked {
    struct OnlyInit {};

public:
    static constexpr std::string_view IDFA_RECEIVED = "IDFA_RECEIVED";

    explicit AdId(OnlyInit) {}

    /// Listen here before `init`: without a service the event comes inside that call.
    static engine::Dispatcher& events();
    static void init();
    /// Throws before `init`.
    static AdId& instance();

    const std::optional<std::string>& id() const { return identity_.id; }
    /// True when the player has limited ad tracking, in spite of the name.
    bool trackingEnabled() const { return identity_.trackingLimited; }

private:
    void request();
    void receive(const platform::AdIdentity& identity);

    platform::AdIdentity identity_;
    bool known_ = false;
};

}  // namespace ads
