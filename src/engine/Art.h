#pragma once

#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

/// Names an SVG file under assets/art/, without its ending, and the dye it is shown in.
struct Art {
    std::string path;
    std::optional<Dye> dye;

    /// The file's viewBox. Throws when there is no such file.
    Rect box() const;
    /// Whether the picture has paint at this point.
    bool covers(Point point) const;

    bool operator==(const Art&) const = default;
};

inline Art art(std::string path) {
    return {std::move(path), std::nullopt};
}

inline Art art(std::string path, const Dye& dye) {
    return {std::move(path), dye};
}

inline Art art(std::string path, Color base) {
    return {std::move(path), Dye::of(base)};
}

}  // namespace engine
