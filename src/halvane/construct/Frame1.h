#pragma once

#include "halvane/Replies.h"
#include "halvane/Service.h"
#include "halvane/construct/LoadThumb.h"

namespace halvane::construct {

/// The thumbnail of one game of a banner set. A release on it leads to the game's store page.
class Frame1 final : public LoadThumb {
public:
    Frame1(BannerGame game, Identity identity, engine::Callback iconLoaded);

    std::string type() const override { return "Frame1"; }
    const BannerGame& game() const { return game_; }

private:
    void openStorePage();

    BannerGame game_;
    Identity identity_;
};

/// A banner set as it is shown: each title and report travels with its own picture.
using Thumbnails = std::vector<std::shared_ptr<Frame1>>;

}  // namespace halvane::construct
