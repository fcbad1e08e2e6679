/*
 * Stores a list of campaign keys for each game key, and for each campaign an info file and an icon
 * file. The constructor settles the base folder once, and reads and writes all go through it. The
 * list only gives the order; the details come from the entries it names.
 */
#include "halvane/GameCache.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "halvane/Replies.h"
#include "halvane/utils/SharedFiles.h"

namespace halvane {
namespace {

using platform::Folder;

constexpr std::string_view cacheFolder = "halvanemoreApps";
constexpr const char* infoFile = "info.jsn";
constexpr const char* iconFile = "ico.ibm";

// Campaign 12 with game 345 has its info at "halvanemoreApps/12/345/info.jsn".
std::string entryPath(const Campaign& campaign, const char* file) {
    return std::string(cacheFolder) + '/' + std::to_string(campaign.campaign_id) + '/' +
           std::to_string(campaign.game_id) + '/' + file;
}

}  // namespace

GameCache::GameCache(const std::string& gameKey)
    : base_(utils::canWriteDocuments(cacheFolder) ? Folder::Documents : Folder::ApplicationStorage),
      listFile_(std::string(cacheFolder) + "/list_" + gameKey + ".jsn") {}

std::vector<Campaign> GameCache::readList() const {
    std::vector<Campaign> campaigns;
    for (const std::string& key : engine::split(utils::readText(base_, listFile_), ',')) {
        // A key that cannot be read is left out; the others keep their order.
        if (const auto campaign = Campaign::fromKey(key)) campaigns.push_back(*campaign);
    }
    return campaigns;
}

void GameCache::writeList(const std::vector<Campaign>& campaigns) const {
    utils::writeText(base_, listFile_, joinedKeys(campaigns));
}

std::optional<GameInfo> GameCache::readInfo(const Campaign& campaign) const {
    const auto game = readGameInfo(utils::readText(base_, entryPath(campaign, infoFile)));
    // The info must name the campaign whose folder it lies in, or it counts as missing.
    return game && game->campaign == campaign ? game : std::nullopt;
}

std::optional<engine::Bitmap> GameCache::readIcon(const Campaign& campaign) const {
    return engine::Bitmap::decode(
        engine::outside().files.read(base_, entryPath(campaign, iconFile)).value_or(""));
}

void GameCache::writeEntry(const GameInfo& game) const {
    utils::writeText(base_, entryPath(game.campaign, infoFile), toJson(game));
    // The icon is stored as PNG data, whatever its file extension says.
    engine::outside().files.write(base_, entryPath(game.campaign, iconFile), game.icon_bmp->toPng());
}

}  // namespace halvane
