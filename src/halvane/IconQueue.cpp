/*
 * Counts down a timer for each waiting game on every frame and starts a download when it runs out.
 * An arrived picture takes its game off the queue and is passed on.
 */
#include "halvane/IconQueue.h"

#include <ranges>

#include "engine/Runtime.h"
#include "halvane/utils/LoadImage.h"

namespace halvane {

IconQueue::IconQueue(engine::Handler<GameInfo&> arrived) : arrived_(std::move(arrived)) {
    engine::stage().on(engine::events::frame, *this, &IconQueue::countDown);
}

void IconQueue::add(GameInfo& game) {
    remove(game);
    queue_.emplace_back(game);
    game.icon_loaded = false;
    // The new entry is already counted: the first waits 30 frames, the second 45, the third 60.
    game.icon_load_timer = (1 + static_cast<int>(queue_.size())) * ICON_LOADER_DELAY / 2;
}

void IconQueue::countDown() {
    // A reverse iterator holds on to the following element, so the current entry may be removed
    // during its own turn.
    for (Waiting& waiting : std::views::reverse(queue_)) {
        if (--waiting.game.icon_load_timer <= 0) download(waiting);
    }
}

void IconQueue::download(Waiting& waiting) {
    GameInfo& game = waiting.game;
    // Set before the download, this is the wait for a retry: 30 frames, then 60, then 90.
    game.icon_load_timer = ++game.icon_load_try * ICON_LOADER_DELAY;
    const auto take = [this, &game](const engine::Bitmap& picture) {
        remove(game);
        game.icon_loaded = true;
        game.icon_bmp = picture;
        arrived_(game);
    };
    utils::loadImage(game.icon_url, {waiting.loader.emplace(), take});
}

void IconQueue::remove(const GameInfo& game) {
    queue_.remove_if([&](const Waiting& waiting) { return &waiting.game == &game; });
}

}  // namespace halvane
