#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

/// One game in one campaign. Neither number is negative.
struct Campaign {
    int campaign_id = 0;
    int game_id = 0;

    /// The form in reports and in the cache's list: "12_345".
    std::string key() const;
    /// Nothing unless the key is two whole numbers joined by "_".
    static std::optional<Campaign> fromKey(std::string_view key);

    auto operator<=>(const Campaign&) const = default;
};

std::string joinedKeys(const std::vector<Campaign>& campaigns);

}  // namespace halvane
