/*
 * Maps a folder and a relative path to a file below the data folder and reads or writes it whole.
 * Refused paths and disk errors look the same to the caller: no value from a read, false from a
 * write.
 */
#include "desktop/DiskFiles.h"

#include <QFile>
#include <QSaveFile>

namespace desktop {
namespace {

// 32 MiB, or 33,554,432 bytes; a larger file reads as if it were missing.
constexpr qint64 largestFile = 32 << 20;

}  // namespace

bool writeWhole(const std::filesystem::path& file, std::string_view bytes) {
    QSaveFile out(QString::fromStdString(file.string()));
    const auto size = static_cast<qint64>(bytes.size());
    // Committing alone would not notice that the last buffered bytes found no room.
    return out.open(QIODevice::WriteOnly) && out.write(bytes.data(), size) == size && out.flush() &&
           out.commit();
}

std::optional<std::filesystem::path> DiskFiles::locate(platform::Folder folder, std::string_view path) const {
    // Normalising comes first, so `a/../b` becomes `b`, while `a/../../b` becomes `../b` and is
    // refused for its first part.
    const auto relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." ||
        path.find('\0') != path.npos) {
        return std::nullopt;
    }
    constexpr const char* folderNames[] = {"storage", "documents", "user"};
    return dataDir_ / folderNames[static_cast<int>(folder)] / relative;
}

std::optional<std::string> DiskFiles::read(platform::Folder folder, std::string_view path) {
    const auto file = locate(folder, path);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
    QFile in(*file);
    if (in.size() > largestFile || !in.open(QIODevice::ReadOnly)) return std::nullopt;
    return in.readAll().toStdString();
}

bool DiskFiles::write(platform::Folder folder, std::string_view path, std::string_view bytes) {
    const auto file = locate(folder, path);
    if (!file) return false;
    std::error_code error;
    // The error is not checked here: without the folder, `writeWhole` cannot open its file and
    // returns false.
    std::filesystem::create_directories(file->parent_path(), error);
    return writeWhole(*file, bytes);
}

}  // namespace desktop
