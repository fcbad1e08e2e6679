#pragma once

#include <set>

#include "engine/Clip.h"
#include "halvane/construct/Frame1.h"

namespace halvane::construct {

/// Shows the games of a banner set one at a time, and reports each of them once.
class Carousel final : public engine::Clip {
public:
    /// The service must outlive the carousel's use.
    explicit Carousel(const Service& service);

    /// Begins at the first game of a set that is not empty.
    void start(Thumbnails set);
    void clear();

    /// Shows the current game again, with its animations.
    void refresh();
    /// Counts one frame towards the next game.
    void tick();

private:
    void stepByHand(int by);
    void step(int by);
    void showGame();

    const Service& service_;
    Thumbnails set_;
    int iconInxNow = 0;
    double clock_ = 0;
    double pause_ = 0;
    std::set<Campaign> bannerAlreadySendedImpressions;
};

}  // namespace halvane::construct
