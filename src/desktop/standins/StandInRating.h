#pragma once

#include "engine/Node.h"
#include "platform/RatingService.h"

namespace desktop {

/// Our own stand-in for a rating service: it keeps the counts and the choice, and leads to no store.
class StandInRating final : public platform::RatingService {
public:
    Store installingStore() override { return Store::Other; }
    void setUp(Setup setup) override;
    void reportLaunch() override;
    void reportSignificantEvent() override;
    bool conditionsMet() override;
    bool requestInAppReview() override { return false; }
    void showDialog() override;

private:
    void chose(Notice choice);

    Setup setup_{};
    engine::Weak<engine::Node> dialog_;
};

}  // namespace desktop
