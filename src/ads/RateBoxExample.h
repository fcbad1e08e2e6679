#pragma once

#include "engine/Tracked.h"
#include "platform/RatingService.h"

namespace ads {

struct RateBoxSettings {
    std::optional<std::string> appId;
    platform::RatingTexts texts{"RATE US", "Rate and/or Comment this game if you like it!", "Rate Now", "Not Now",
                                "Don't ask again"};
    platform::RatingConditions conditions{.launches = 2, .significantEvents = 1, .days = -1, .daysBeforeReminding = 1};
};

/// The app-rating prompt. Without a rating service it does nothing.
class RateBoxExample final : public engine::Tracked {
public:
    explicit RateBoxExample(const RateBoxSettings& settings = {});

    bool areRatingConditionsMet() const { return service_ && service_->conditionsMet(); }
    /// The service does not tell versions apart.
    bool didRateCurrentVersion() const { return false; }
    /// Checks no conditions.
    void showRatingDialog();
    void incrementEventCounter();

private:
    platform::RatingService* service_;
};

}  // namespace ads
