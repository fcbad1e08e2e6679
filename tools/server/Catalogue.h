#pragma once

#include <string>
#include <vector>

namespace server {

/// One of the publisher's other games. All are made up.
struct Game {
    int id;
    /// Its icon in samples/publisher, and its store page.
    std::string picture;
    std::string title;
    bool featured = false;

    int campaignId() const { return 500 + id; }
};

const std::vector<Game>& catalogue();

/// An SVG file of samples/publisher, drawn into a PNG file.
std::string picturePng(const std::string& name);

}  // namespace server
