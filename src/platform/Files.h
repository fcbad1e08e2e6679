#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Folder { ApplicationStorage, Documents, User };

/// Paths are relative to a folder and cannot leave it.
class Files {
public:
    virtual ~Files() = default;

    /// Nothing when the file is missing or unreadable.
    virtual std::optional<std::string> read(Folder folder, std::string_view path) = 0;

    /// Writes the file whole, making the folders on its path, or leaves it as it was and returns false.
    virtual bool write(Folder folder, std::string_view path, std::string_view bytes) = 0;
};

}  // namespace platform
