#pragma once

#include <filesystem>

#include "platform/Files.h"

namespace desktop {

/// Writes a file whole or leaves it as it was. Its folder must exist.
bool writeWhole(const std::filesystem::path& file, std::string_view bytes);

/// All three folders lie in the game's data folder: nothing is dropped into the user's home.
class DiskFiles final : public platform::Files {
public:
    explicit DiskFiles(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    std::optional<std::string> read(platform::Folder folder, std::string_view path) override;
    bool write(platform::Folder folder, std::string_view path, std::string_view bytes) override;

private:
    std::optional<std::filesystem::path> locate(platform::Folder folder, std::string_view path) const;

    std::filesystem::path dataDir_;
};

}  // namespace desktop
