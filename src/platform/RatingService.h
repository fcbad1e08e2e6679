#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rate;
    std::string later;
    std::string never;
};

struct RatingConditions {
    int launches;
    int significantEvents;
    int days;
    int daysBeforeReminding;
};

/// Keeps the counts and the player's choice itself, and never prompts unasked.
class RatingService {
public:
    enum class Store { Amazon, GooglePlay, AppStore, Other, Unknown };
    enum class Implementation { Android, Ios };
    enum class Notice { Rate, Later, Decline, Shown };

    struct Setup {
        /// Without one, or with an empty one, the service finds it out.
        std::optional<std::string> applicationId;
        Implementation implementation;
        RatingConditions conditions;
        RatingTexts texts;
        std::function<void(Notice)> listener;
    };

    virtual ~RatingService() = default;

    virtual Store installingStore() = 0;
    virtual void setUp(Setup setup) = 0;
    virtual void reportLaunch() = 0;
    virtual void reportSignificantEvent() = 0;
    virtual bool conditionsMet() = 0;
    /// False where the platform has no review of its own.
    virtual bool requestInAppReview() = 0;
    virtual void showDialog() = 0;
};

}  // namespace platform
