#pragma once

#include <vector>

#include "halvane/GameInfo.h"
#include "platform/Files.h"

namespace halvane {

/// The more-games list on disk. Each game has a list of its own; the entries are shared by all the
/// publisher's games. What is damaged reads as missing, and what cannot be written is skipped.
class GameCache {
public:
    explicit GameCache(const std::string& gameKey);

    std::vector<Campaign> readList() const;
    void writeList(const std::vector<Campaign>& campaigns) const;

    std::optional<GameInfo> readInfo(const Campaign& campaign) const;
    std::optional<engine::Bitmap> readIcon(const Campaign& campaign) const;
    /// The game must have its picture.
    void writeEntry(const GameInfo& game) const;

private:
    platform::Folder base_;
    std::string listFile_;
};

}  // namespace halvane
