#pragma once

#include <deque>

#include "halvane/GameCache.h"
#include "halvane/IconQueue.h"
#include "halvane/View.h"

namespace halvane {

/// The more-games list: the cached games first, then those the service adds. A game that the service drops
/// stays until the next start, so rows never change places under the finger.
class MoreGamesApp : public engine::Tracked {
public:
    /// Reads the cache.
    MoreGamesApp(const std::string& gameKey, View::OnClick onClick);

    void newGamesListFromServer(const std::vector<GameInfo>& list);
    int count() const { return static_cast<int>(games_.size()); }

    void show() { view_.show(); }
    /// Tells whether it was open.
    bool hide() { return view_.dismiss(); }

private:
    GameInfo* find(const Campaign& campaign);
    void append(const GameInfo& game, bool iconCached);
    bool merge(const GameInfo& listed);
    void keepIcon(const GameInfo& game);

    /// A deque, because the queue and the rows point into it while it grows.
    std::deque<GameInfo> games_;
    GameCache cache_;
    IconQueue icons_;
    View view_;
};

/// Compares digit by digit as far as the new date goes; whatever is no digit counts as 0.
bool isNewerDate(std::string_view date, std::string_view than);

}  // namespace halvane
