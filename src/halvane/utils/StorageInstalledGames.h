#pragma once

#include <string>
#include <vector>

namespace halvane::utils {

/// The keys of the publisher's games that have run on this device. Each game adds its own to the same places.
class StorageInstalledGames {
public:
    explicit StorageInstalledGames(const std::string& gameKey);

    /// Joined by commas.
    std::string istalledGames() const;

private:
    void take(const std::string& list);

    std::vector<std::string> games_;
};

}  // namespace halvane::utils
