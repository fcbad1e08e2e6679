/*
 * Gives read access to the files packed into the program, through Qt's resource system.
 */
#include "engine/Assets.h"

#include <QDirIterator>
#include <QResource>
#include <algorithm>

// From cmake/AssetPack.cpp.
extern "C" const uchar kitchenAssetPack[];

namespace engine {
namespace {

QString resourcePath(std::string_view path) {
    // A static initialiser runs once, so the pack is registered by the first lookup and not again.
    [[maybe_unused]] static const bool registered = QResource::registerResource(kitchenAssetPack);
    return ":/assets/" + QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace

std::optional<std::string_view> asset(std::string_view path) {
    const QResource resource(resourcePath(path));
    if (!resource.data()) return std::nullopt;
    // Nothing is copied: the view points at the resource's own bytes.
    return std::string_view(reinterpret_cast<const char*>(resource.data()),
                            static_cast<std::size_t>(resource.size()));
}

std::vector<std::string> assetsIn(std::string_view folder) {
    std::vector<std::string> paths;
    // Cutting off the length of ":/assets/" turns ":/assets/lang/EN.txt" into "lang/EN.txt", which
    // asset accepts.
    QDirIterator files(resourcePath(folder), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) paths.push_back(files.next().mid(resourcePath("").size()).toStdString());
    // The directory iterator promises no order, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace engine
