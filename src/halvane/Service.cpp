/*
 * Turns each question or report into one HTTP request with encoded name and value pairs. Most
 * methods go through get, which puts the pairs into the address, while a banner click passes them
 * separately to send. getAuth should come first: it settles the device id and starts the record of
 * installed games, and until then later requests carry null for both. The reports also need the
 * master id, which stays 0 until setMasterId is called.
 */
#include "halvane/Service.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "halvane/Host.h"
#include "halvane/utils/Data.h"
#include "halvane/utils/Path.h"

namespace halvane {
namespace {

using utils::Data;

constexpr std::string_view storedDeviceId = "UDID";
constexpr const char* none = "null";

// One pair, so that master_id with 7 becomes master_id=7. Only the value is encoded, so a name
// must already be fit for an address.
struct Parameter {
    Parameter(std::string_view name, std::string_view value)
        : encoded(std::string(name) + '=' + engine::percentEncode(value, ",")) {}
    Parameter(std::string_view name, int value) : Parameter(name, std::to_string(value)) {}

    std::string encoded;
};

std::string encode(std::initializer_list<Parameter> parameters) {
    std::string text;
    for (const Parameter& parameter : parameters) text += (text.empty() ? "" : "&") + parameter.encoded;
    return text;
}

void send(const platform::HttpRequest& request, const Service::OnReply& onReply = {}) {
    // The handler is copied into the callback, because the caller's reference may be gone when the
    // reply comes.
    engine::fetch(request, engine::Runtime::current(), [onReply](const platform::HttpReply& reply) {
        if (reply) onReply(*reply);
    });
}

void get(const char* route, std::initializer_list<Parameter> parameters,
         const Service::OnReply& onReply = {}) {
    // The route is followed by an ampersand, so what Path::url() returns has to have opened the
    // query already.
    send({utils::Path::url() + route + '&' + encode(parameters)}, onReply);
}

/// A parent can withdraw consent in the middle of a run, so each request asks again.
std::optional<std::string> ifAllowed(const std::optional<std::string>& udid) {
    // An absent id also passes the comparison and simply comes back absent.
    return engine::provided<Host>().isIBA() && udid != "" ? udid : std::nullopt;
}

Parameter deviceId(const Identity& identity) {
    return {"device_id", ifAllowed(identity.udid).value_or(none)};
}

Parameter masterId(const Identity& identity) {
    return {"master_id", identity.master_id};
}

}  // namespace

void Service::getAuth(OnReply onReply) {
    // Read before the save below, because a missing stored value is what marks this run as an
    // install.
    const std::optional<std::string> stored = Data::load(storedDeviceId);
    identity_.udid = ifAllowed(engine::provided<Host>().advertiserId());
    // An id that has become absent differs from the stored one too, so the change is passed on to
    // the store.
    if (!stored || stored != identity_.udid) Data::save(storedDeviceId, identity_.udid);
    get("getAuth/index",
        {{"key", key_},
         {"install", stored ? "false" : "true"},
         {"udid", identity_.udid.value_or(none)},
         {"instantiate", "true"},
         {"installed_games", installedGames()}},
        onReply);
    // Follows the request, so the first getAuth still sends null for the installed games. The
    // record is then kept for the life of the service.
    if (identity_.udid && !installed_) installed_.emplace(key_);
}

void Service::getMoreApps(OnReply onReply) const {
    get("campaign/viewMoreapps", {{"key", key_}, {"installed_games", installedGames()}}, onReply);
}

void Service::getCampaign(OnReply onReply) const {
    get("campaign/view", {{"key", key_}, {"installed_games", installedGames()}}, onReply);
}

void Service::reportListImpression(const std::string& campaignKeys) const {
    get("sendData/moreappsImpression",
        {{"id_campaigns", campaignKeys}, masterId(identity_), deviceId(identity_)});
}

void Service::reportListClick(const Campaign& campaign) const {
    get("sendData/moreappsClick", {{"id_campaign", campaign.campaign_id},
                                   {"game_id", campaign.game_id},
                                   masterId(identity_),
                                   deviceId(identity_)});
}

// Shares its route with reportGameImpression, but sends many keys in one parameter and no game id.
void Service::reportSetImpression(const std::string& campaignKeys) const {
    get("sendData/impression", {{"id_campaigns", campaignKeys}, masterId(identity_), deviceId(identity_)});
}

void Service::reportGameImpression(const Campaign& campaign) const {
    get("sendData/impression", {{"id_campaign", campaign.campaign_id},
                                masterId(identity_),
                                deviceId(identity_),
                                {"game_id", campaign.game_id}});
}

// Static, so that a thumbnail can report with its own copy of the identity and needs no service.
// This route has its own parameter names: the campaign id goes out as creative_id.
void Service::reportBannerClick(const Campaign& campaign, const Identity& identity) {
    send({utils::Path::url() + "sendData/click", encode({{"id_game", campaign.game_id},
                                                         deviceId(identity),
                                                         {"creative_id", campaign.campaign_id},
                                                         masterId(identity)})});
}

std::string Service::installedGames() const {
    return ifAllowed(identity_.udid) && installed_ ? installed_->istalledGames() : none;
}

}  // namespace halvane
