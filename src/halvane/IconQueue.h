#pragma once

#include <list>

#include "halvane/GameInfo.h"

namespace halvane {

/// Downloads the list's icons one after the other, and tries each again, ever more rarely, until it arrives.
class IconQueue : public engine::Tracked {
public:
    static constexpr int ICON_LOADER_DELAY = 30;

    /// `arrived` gets the game with its picture.
    explicit IconQueue(engine::Handler<GameInfo&> arrived);

    /// Forgets any download for the game that is under way. The game must outlive the queue.
    void add(GameInfo& game);

private:
    struct Waiting {
        GameInfo& game;
        /// Owns the latest try, so that the reply to an earlier one is dropped.
        std::optional<engine::Tracked> loader;
    };

    void countDown();
    void download(Waiting& waiting);
    void remove(const GameInfo& game);

    engine::Handler<GameInfo&> arrived_;
    std::list<Waiting> queue_;
};

}  // namespace halvane
