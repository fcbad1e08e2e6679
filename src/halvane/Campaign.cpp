/*
 * Converts the two ids to a text key and back, and joins keys into one comma-separated text.
 * Reading is strict, so a key with a stray character gives nothing instead of half a campaign.
 */
#include "halvane/Campaign.h"

#include <charconv>

#include "halvane/utils/SharedFiles.h"

namespace halvane {
namespace {

std::optional<int> digitsOnly(std::string_view text) {
    const char* const end = text.data() + text.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first other character and accepts a minus sign, so "12a" fails on
    // the end and "-0" on the sign.
    if (error != std::errc() || stop != end || text.starts_with('-')) return std::nullopt;
    return number;
}

}  // namespace

std::string Campaign::key() const {
    return std::to_string(campaign_id) + '_' + std::to_string(game_id);
}

std::optional<Campaign> Campaign::fromKey(std::string_view key) {
    const std::size_t joint = key.find('_');
    if (joint == std::string_view::npos) return std::nullopt;
    const auto campaign = digitsOnly(key.substr(0, joint));
    // A second "_" lands in this half, so "1_2_3" is refused.
    const auto game = digitsOnly(key.substr(joint + 1));
    if (!campaign || !game) return std::nullopt;
    return Campaign{*campaign, *game};
}

std::string joinedKeys(const std::vector<Campaign>& campaigns) {
    std::vector<std::string> keys;
    for (const Campaign& campaign : campaigns) keys.push_back(campaign.key());
    return utils::commaJoined(keys);
}

}  // namespace halvane
