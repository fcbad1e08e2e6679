#pragma once

#include "halvane/MoreGamesApp.h"
#include "halvane/Service.h"
#include "halvane/construct/BannerStrip.h"
#include "halvane/utils/Gate.h"

namespace halvane {

/// The started SDK behind `HalVane`: it decides when the service is asked, and hands out what comes back.
class Sdk : public engine::Tracked {
public:
    struct Setup {
        std::string gameKey;
        int bannerVersion;
        int bannerAlign;
    };

    explicit Sdk(const Setup& setup);

    void showMoreGames();
    void showStrip(engine::Node& host, const construct::StripLayout& layout);
    void hide();

    bool moreGamesEnable = false;
    std::string testEventText;

private:
    using Gate = utils::Gate;

    void listenToApp();
    void authenticate();
    void takeAuthentication(const std::string& reply);
    void takeFirstList(const GameList& list);
    void takeList(const std::string& reply);
    void takeBannerSet(const std::string& reply);
    void openStorePage(const GameInfo& game);
    void closeListByKey(engine::Event& event);
    void notice(std::string text);

    Service service_;
    Gate getAuthLoaded{Gate::State::Open, 6000, Gate::Reopens::Always};
    Gate moreGameListloaded{Gate::State::Closed, 1500, Gate::Reopens::UnlessAnswered};
    MoreGamesApp moreGames_;
    construct::BannerStrip strip_;
    /// The campaign keys of the last list from the service; what the cache shows is not reported.
    std::string moreGamesAppList;
};

}  // namespace halvane
