/*
 * Merges the cached games with the service's list and keeps cache, icon queue and view in step.
 * The constructor fills the list from disk, a reply from the service then adds or renews games,
 * and each icon that arrives is stored and drawn. Games are never taken out of the deque here, so
 * pointers to them stay valid.
 */
#include "halvane/MoreGamesApp.h"

#include <algorithm>

namespace halvane {
namespace {

// A position past the end counts as 0, so dates of different length can be compared.
int digitAt(std::string_view text, std::size_t position) {
    const char character = position < text.size() ? text[position] : '0';
    return character >= '0' && character <= '9' ? character - '0' : 0;
}

}  // namespace

bool isNewerDate(std::string_view date, std::string_view than) {
    for (std::size_t position = 0; position < date.size(); ++position) {
        // The first differing digit decides: "2024-05-10" is newer than "2024-05-09" because 1
        // beats 0 at the ninth character.
        if (const int lead = digitAt(date, position) - digitAt(than, position); lead != 0) return lead > 0;
    }
    return false;
}

MoreGamesApp::MoreGamesApp(const std::string& gameKey, View::OnClick onClick)
    : cache_(gameKey), icons_({*this, &MoreGamesApp::keepIcon}), view_(games_, std::move(onClick)) {
    for (const Campaign& campaign : cache_.readList()) {
        const std::optional<GameInfo> game = cache_.readInfo(campaign);
        // A campaign listed twice is added once. The icon file is only tried if the info says that
        // it was loaded.
        if (game && !find(campaign)) append(*game, game->icon_loaded);
    }
    view_.redraw();
}

void MoreGamesApp::newGamesListFromServer(const std::vector<GameInfo>& list) {
    std::vector<Campaign> listed;
    bool changed = false;
    for (const GameInfo& game : list) {
        // Of several entries for one campaign the first counts.
        if (std::ranges::find(listed, game.campaign) != listed.end()) continue;
        listed.push_back(game.campaign);
        // The operator must not short-circuit: with || the games after the first change would not
        // be merged.
        changed |= merge(game);
    }
    // By now each listed campaign is also in the deque, so a shorter list means that a stored game
    // was not listed. With three stored and two listed, the file is rewritten with two.
    const bool someDropped = listed.size() < games_.size();
    if (changed || someDropped) cache_.writeList(listed);
    view_.redraw();
}

GameInfo* MoreGamesApp::find(const Campaign& campaign) {
    const auto found = std::ranges::find(games_, campaign, &GameInfo::campaign);
    return found == games_.end() ? nullptr : &*found;
}

void MoreGamesApp::append(const GameInfo& game, bool iconCached) {
    GameInfo& stored = games_.emplace_back(game);
    if (iconCached) stored.icon_bmp = cache_.readIcon(game.campaign);
    // The picture itself decides, not the flag that came with the game: an icon that could not be
    // read is downloaded.
    stored.icon_loaded = stored.icon_bmp.has_value();
    if (!stored.icon_loaded) icons_.add(stored);
}

bool MoreGamesApp::merge(const GameInfo& listed) {
    GameInfo* stored = find(listed.campaign);
    if (!stored) {
        // Only a download writes the info file, so an icon whose info is damaged has to be fetched again.
        append(listed, cache_.readInfo(listed.campaign).has_value());
        return true;
    }
    const bool renewed =
        isNewerDate(listed.icon_last_update, stored->icon_last_update) || listed.featured != stored->featured;
    // The assignment keeps the game's address but clears its picture and its count of tries, so
    // the row shows the skeleton until the new icon arrives.
    if (renewed) icons_.add(*stored = listed);
    return renewed;
}

void MoreGamesApp::keepIcon(const GameInfo& game) {
    cache_.writeEntry(game);
    view_.redraw();
}

}  // namespace halvane
