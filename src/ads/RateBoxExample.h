#pragma once

#include "engine/Tracked.h"
#include "platform/RatingService.h"

namespace ads {

struct RateBoxSettings {
    std::optional<std::string> appId;
    std::string titleLabel = "RATE US";
    std::string messageCustom = "Rate and/or Comment this game if you like it!";
    std::string labelRateNow = "Rate Now";
    std::string askMeLater = "Not Now";
    std::string neverAskAgain = "Don't ask again";
    /// Launches.
    int numberBeforeRating = 2;
    /// Significant events.
    int numberTimeAfterTriggerEvent = 1;
    int numberDayBeforeRating = -1;
    int numberDayBeforeRatingAskAgain = 1;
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
    /// The service opens the store in its own way, so there is nothing to switch on.
    void enableInlineStoreView() {}

private:
    platform::RatingService* service_;
};

}  // namespace ads
