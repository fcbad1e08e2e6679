#pragma once

#include <vector>

#include "halvane/GameInfo.h"

namespace halvane {

// The JSON of the service and of the cache. Each is used as far as it goes: a game without usable ids is left
// out, `total` can only shorten a list, and any other field that is missing or of the wrong type is empty.

struct BannerGame {
    Campaign campaign;
    /// An id of the service's uploads.
    std::string icon;
    std::string market_url;
    std::string name;
};

using BannerSet = std::vector<BannerGame>;

struct GameList {
    std::vector<GameInfo> games;
    /// The campaign keys for the impression report, with the ids as the service wrote them.
    std::string keysAsSent;
};

struct Authentication {
    bool success = false;
    int master_id = 0;
    std::string image_h;
    std::string image_v;
    std::optional<BannerSet> banners;
    std::optional<GameList> moreapps;
    /// 0 leaves the setting as it is.
    int banner_version = 0;
    int banner_align = 0;
};

/// Nothing when the reply is no JSON object.
std::optional<Authentication> readAuthentication(std::string_view reply);

// Nothing when the reply has no list of games.
std::optional<GameList> readGameList(std::string_view reply);
std::optional<BannerSet> readBannerSet(std::string_view reply);

std::optional<GameInfo> readGameInfo(std::string_view json);
std::string toJson(const GameInfo& game);

}  // namespace halvane
