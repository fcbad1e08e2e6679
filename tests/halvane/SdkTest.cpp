#include "SdkTest.h"

namespace halvane {
namespace {

const std::string routePrefix = "index.php?r=";
const Texts pictures = {"bunny.png", "rocket.png", "puppy.png", "dino.png", "penguin.png", "frog.png"};

std::string pictureOf(int number) {
    return pictures[(number - 1) % pictures.size()];
}

}  // namespace

void SdkTest::relaunch() {
    player.emplace(headless::Options{.dataDir = disk.path().toStdString(), .publisherUrl = publisherUrl});
    engine::provide<Host>(*this);
    for (const auto event :
         {HalVane::MOREAPPS_CLICKED, HalVane::MOREAPPS_DISMISSED, HalVane::BANNER_CLICKED}) {
        HalVane::DISPACHER().on(event, *this, [this, event] { raised.emplace_back(event); });
    }
}

void SdkTest::start(int bannerVersion, int bannerAlign) {
    run([&] {
        HalVane::init(gameKey, bannerVersion, bannerAlign);
        HalVane::initByEvent();
    });
}

void SdkTest::startAndAuthenticate(int bannerVersion, int bannerAlign) {
    start(bannerVersion, bannerAlign);
    deliver();
    ASSERT_THAT(HalVane::testEventText(), testing::HasSubstr("getAuth"));
}

void SdkTest::deliver() {
    settle();
    player->tick();
}

Texts SdkTest::sent(const std::string& route) {
    settle();
    Texts requests;
    for (const server::Request& request : server.requests(routePrefix + route)) {
        const std::string query = request.target.substr(("/" + routePrefix + route).size());
        requests.push_back(request.method == "GET" ? query : request.method + query + ' ' + request.body);
    }
    return requests;
}

Texts SdkTest::happened(std::string_view kind) {
    Texts found;
    for (const headless::Happening& happening : player->happenings()) {
        if (happening.kind == kind) found.push_back(happening.what);
    }
    return found;
}

void SdkTest::answer(const std::string& route, const json& reply) {
    server.answer(routePrefix + route, {reply.dump()});
}

json SdkTest::listed(int number, const json& changes) {
    json game = {{"campaign_id", 10 * number},
                 {"id_game", number},
                 {"title", "Game " + std::to_string(number)},
                 {"icon_url", server.address() + "images/uploads/" + pictureOf(number)},
                 {"icon_last_update", "2026-01-15"},
                 {"market_url", "market://details?id=game" + std::to_string(number)},
                 {"priority", 0},
                 {"featured", 0}};
    game.update(changes);
    return game;
}

json SdkTest::list(int count) {
    json games = json::array();
    for (int number = 1; number <= count; ++number) games.push_back(listed(number));
    return {{"total", count}, {"games", games}};
}

json SdkTest::bannerSet(const std::vector<int>& numbers) {
    json games = json::array();
    for (const int number : numbers) {
        games.push_back({{"game_id", std::to_string(number)},
                         {"campaign_id", std::to_string(10 * number)},
                         {"icon", pictureOf(number)},
                         {"market_url", "https://store.example/" + std::to_string(number)},
                         {"name", "Game " + std::to_string(number)}});
    }
    return {{"total", games.size()}, {"games", games}};
}

void SdkTest::authenticateWith(const json& changes) {
    json reply = {{"success", true},          {"master_id", 9},      {"image_h", "strip_h.png"},
                  {"image_v", "strip_v.png"}, {"moreapps", list(3)}, {"banners", bannerSet({1, 2, 3})}};
    reply.update(changes);
    answer("getAuth/index", reply);
}

Texts SdkTest::titles() {
    std::map<double, std::string> byPlace;
    for (int number = 0; number < 11; ++number) {
        if (player->shown(row(number)))
            byPlace[player->node(row(number)).y()] = text(row(number) + ".txtTitle");
    }
    Texts found;
    for (const auto& [y, title] : byPlace) found.push_back(title);
    return found;
}

void SdkTest::waitForIcons(int rows) {
    for (int number = 0; number < rows; ++number) {
        player->waitUntil("an icon", [&] {
            settle();
            return hasIcon(number);
        });
    }
}

}  // namespace halvane
