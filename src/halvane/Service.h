#pragma once

#include "engine/Tracked.h"
#include "halvane/Campaign.h"
#include "halvane/utils/StorageInstalledGames.h"

namespace halvane {

/// Who the reports say they are from.
struct Identity {
    std::optional<std::string> udid;
    int master_id = 0;
};

/// Every request to the publisher's service. None is repeated, and one that fails is dropped without a word.
class Service {
public:
    using OnReply = engine::Handler<const std::string&>;

    explicit Service(std::string gameKey) : key_(std::move(gameKey)) {}

    const Identity& identity() const { return identity_; }
    void setMasterId(int id) { identity_.master_id = id; }

    /// Works out the device id anew.
    void getAuth(OnReply onReply);
    void getMoreApps(OnReply onReply) const;
    void getCampaign(OnReply onReply) const;

    void reportListImpression(const std::string& campaignKeys) const;
    void reportListClick(const Campaign& campaign) const;
    void reportSetImpression(const std::string& campaignKeys) const;
    void reportGameImpression(const Campaign& campaign) const;
    static void reportBannerClick(const Campaign& campaign, const Identity& identity);

private:
    std::string installedGames() const;

    std::string key_;
    Identity identity_;
    std::optional<utils::StorageInstalledGames> installed_;
};

}  // namespace halvane
