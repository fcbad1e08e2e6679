/*
 * Reads the service's replies and the cached info files into plain structs, and writes the info
 * files. Each reader parses the text and passes it to a shared path: listed finds and cuts the
 * array of games, gamesOf runs a reader over its items and drops the unusable ones. A missing list
 * stays distinct from an empty one, so callers can tell "no answer" from "no games".
 */
#include "halvane/Replies.h"

#include <algorithm>
#include <span>

#include "halvane/utils/Json.h"
#include "halvane/utils/SharedFiles.h"

namespace halvane {
namespace {

using namespace utils;

// The game's id has another name in banners than in lists, so the caller passes it. A missing id
// becomes -1 and is refused together with negative ones, while 0 is accepted.
std::optional<Campaign> campaignOf(const Json& game, const char* gameIdName) {
    const int campaignId = wholeNumber(game, "campaign_id").value_or(-1);
    const int gameId = wholeNumber(game, gameIdName).value_or(-1);
    if (campaignId < 0 || gameId < 0) return std::nullopt;
    return Campaign{campaignId, gameId};
}

std::optional<GameInfo> listedGame(const Json& game) {
    const auto campaign = campaignOf(game, "id_game");
    if (!campaign) return std::nullopt;
    // The picture and the retry counters keep their defaults, also when the entry comes from the
    // cache.
    return GameInfo{.campaign = *campaign,
                    .title = text(game, "title"),
                    .icon_url = text(game, "icon_url"),
                    .icon_last_update = text(game, "icon_last_update"),
                    .market_url = text(game, "market_url"),
                    .featured = wholeNumber(game, "featured").value_or(0),
                    .priority = wholeNumber(game, "priority").value_or(0),
                    .icon_loaded = member(game, "icon_loaded") == true};
}

std::optional<BannerGame> bannerGame(const Json& game) {
    const auto campaign = campaignOf(game, "game_id");
    if (!campaign) return std::nullopt;
    return BannerGame{*campaign, text(game, "icon"), text(game, "market_url"), text(game, "name")};
}

/// The games that `total` lets through, or nothing when there is no list of games.
std::optional<std::span<const Json>> listed(const Json& list) {
    const Json& games = member(list, "games");
    if (!games.is_array()) return std::nullopt;
    const int count = static_cast<int>(games.size());
    // With three games, a total of 2 gives two, 5 gives three and -1 gives none; without a total
    // all three are used.
    const int total = std::clamp(wholeNumber(list, "total").value_or(count), 0, count);
    // The span points into the parsed JSON, which must outlive it.
    return std::span(games.get_ref<const Json::array_t&>()).first(total);
}

// The reader passed in decides the type of game. One unusable item does not spoil the rest, and a
// list with only such items gives an empty vector, not nothing.
template <class Game>
std::optional<std::vector<Game>> gamesOf(const Json& list, std::optional<Game> (*read)(const Json&)) {
    const auto games = listed(list);
    if (!games) return std::nullopt;
    std::vector<Game> usable;
    for (const Json& game : *games) {
        if (auto usableGame = read(game)) usable.push_back(std::move(*usableGame));
    }
    return usable;
}

std::optional<GameList> gameList(const Json& list) {
    auto games = gamesOf(list, listedGame);
    if (!games) return std::nullopt;
    // The report names the same games as the list, with the ids as the service wrote them.
    std::vector<std::string> keys;
    // This has a value, because gamesOf has just found the same array.
    const std::span<const Json> reported = *listed(list);
    for (const Json& game : reported) {
        // The same id test as in listedGame keeps the report in line with the games. The ids are
        // read as text here, not rebuilt from the numbers.
        if (campaignOf(game, "id_game"))
            keys.push_back(text(game, "campaign_id") + '_' + text(game, "id_game"));
    }
    return GameList{std::move(*games), commaJoined(keys)};
}

}  // namespace

std::optional<Authentication> readAuthentication(std::string_view reply) {
    const Json json = parse(reply);
    if (!json.is_object()) return std::nullopt;
    const Json& moreapps = member(json, "moreapps");
    // A total of 0 or less is a valid answer without games, even if the array is missing. Without
    // a total the default of 1 leads on to gameList, which gives nothing if there is no array.
    const bool hasNoGames = wholeNumber(moreapps, "total").value_or(1) <= 0;
    return Authentication{.success = member(json, "success") == true,
                          .master_id = wholeNumber(json, "master_id").value_or(0),
                          .image_h = text(json, "image_h"),
                          .image_v = text(json, "image_v"),
                          .banners = gamesOf(member(json, "banners"), bannerGame),
                          .moreapps = hasNoGames ? GameList{} : gameList(moreapps),
                          .banner_version = wholeNumber(json, "banner_version").value_or(0),
                          .banner_align = wholeNumber(json, "banner_align").value_or(0)};
}

std::optional<GameList> readGameList(std::string_view reply) {
    return gameList(parse(reply));
}

std::optional<BannerSet> readBannerSet(std::string_view reply) {
    return gamesOf(parse(reply), bannerGame);
}

// A cached entry has the field names of a listed one, so the same reader serves both. Renaming a
// field in toJson would make stored entries lose it.
std::optional<GameInfo> readGameInfo(std::string_view json) {
    return listedGame(parse(json));
}

std::string toJson(const GameInfo& game) {
    // Pairs that each begin with a string make the JSON library build an object, not an array. The
    // last three fields are written but not read back by listedGame.
    return Json{{"campaign_id", game.campaign.campaign_id},
                {"id_game", game.campaign.game_id},
                {"title", game.title},
                {"icon_url", game.icon_url},
                {"icon_last_update", game.icon_last_update},
                {"market_url", game.market_url},
                {"featured", game.featured},
                {"priority", game.priority},
                {"icon_loaded", game.icon_loaded},
                {"icon_bmp", nullptr},
                {"icon_load_try", game.icon_load_try},
                {"icon_load_timer", game.icon_load_timer}}
        .dump();
}

}  // namespace halvane
