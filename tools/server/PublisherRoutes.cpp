#include <atomic>
#include <future>

#include <nlohmann/json.hpp>

#include "server/Catalogue.h"
#include "server/Routes.h"
#include "server/Samples.h"

namespace server {
namespace {

using nlohmann::json;

constexpr int masterId = 77;
constexpr std::size_t gamesPerBanner = 3;

Reply jsonReply(const json& value) {
    return {value.dump(), "application/json"};
}

bool hasGameKey(const Request& request) {
    const auto key = request.parameters.find("key");
    return key != request.parameters.end() && key->second.size() == 32 &&
           key->second.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class Publisher {
public:
    explicit Publisher(std::string address) : address_(std::move(address)) {}

    json authentication() {
        return {{"success", true},          {"master_id", masterId},    {"image_h", "strip_h.png"},
                {"image_v", "strip_v.png"}, {"banners", nextBanners()}, {"moreapps", moreApps()}};
    }

    json moreApps() {
        json games = json::array();
        for (const Game& game : catalogue()) {
            games.push_back({{"campaign_id", game.campaignId()},
                             {"id_game", game.id},
                             {"title", game.title},
                             {"icon_url", address_ + "images/uploads/" + game.picture + ".png"},
                             {"icon_last_update", "2026-01-15 09:30:00"},
                             {"market_url", storeLink(game)},
                             {"priority", games.size()},
                             {"featured", game.featured ? 1 : 0}});
        }
        return {{"total", games.size()}, {"games", games}};
    }

    /// Goes round the catalogue.
    json nextBanners() {
        const std::size_t first = bannersServed_++ * gamesPerBanner;
        json games = json::array();
        while (games.size() < gamesPerBanner) {
            const Game& game = catalogue()[(first + games.size()) % catalogue().size()];
            games.push_back({{"game_id", game.id},
                             {"icon", game.picture + ".png"},
                             {"campaign_id", game.campaignId()},
                             {"market_url", storeLink(game)},
                             {"name", game.title}});
        }
        return {{"total", games.size()}, {"games", games}};
    }

private:
    std::string storeLink(const Game& game) const { return address_ + "store/" + game.picture; }

    const std::string address_;
    std::atomic<std::size_t> bannersServed_ = 0;
};

Reply storePage(const Game& game) {
    std::string page = sample("publisher/store.html");
    for (const auto& [mark, text] :
         {std::pair{std::string("{title}"), game.title}, {"{picture}", game.picture}}) {
        for (std::size_t at; (at = page.find(mark)) != std::string::npos;)
            page.replace(at, mark.size(), text);
    }
    return {page, "text/html; charset=utf-8"};
}

void addPicture(Server& server, const std::string& name) {
    // Drawn once, at the first request: the game asks again each time a strip shows.
    const auto png = std::async(std::launch::deferred, picturePng, name).share();
    server.handle("images/uploads/" + name + ".png", [png](const Request&) {
        return Reply{png.get(), "image/png"};
    });
}

}  // namespace

void addPublisherRoutes(Server& server) {
    const auto publisher = std::make_shared<Publisher>(server.address());
    const auto addQuery = [&](const std::string& route, json (Publisher::*answer)()) {
        server.handle("index.php?r=" + route, [=](const Request& request) {
            return jsonReply(hasGameKey(request) ? (*publisher.*answer)() : json{{"success", false}});
        });
    };
    addQuery("getAuth/index", &Publisher::authentication);
    addQuery("campaign/viewMoreapps", &Publisher::moreApps);
    addQuery("campaign/view", &Publisher::nextBanners);

    // The server's list of requests is the record of the reports.
    for (const std::string report : {"moreappsImpression", "moreappsClick", "impression", "click"}) {
        server.answer("index.php?r=sendData/" + report, jsonReply({{"success", true}}));
    }

    addPicture(server, "strip_h");
    addPicture(server, "strip_v");
    for (const Game& game : catalogue()) {
        addPicture(server, game.picture);
        server.answer("store/" + game.picture, storePage(game));
    }
}

}  // namespace server
