#include <algorithm>
#include <array>
#include <map>

#include <gtest/gtest.h>

#include "players/RecipePlayer.h"

namespace {

using players::RecipePlayer;

/// Watches the share of the screen that changes with each step from one stage to the next.
class Watcher : public engine::Tracked {
public:
    explicit Watcher(RecipePlayer& player) : player_(player) {
        player.stage().on(engine::events::frame, *this, &Watcher::look);
    }

    /// By the level that was entered.
    std::map<int, double> jumps;

private:
    void look() {
        // Sparkles fly on across a change of stage, and are no jump.
        for (const auto& child : player_.node("root").children()) {
            if (child->type() == "SparkleBurst") child->visible = false;
        }
        const engine::Screen& screen = player_.paint();
        std::vector<std::uint32_t> now(screen.pixels(), screen.pixels() + screen.width() * screen.height());
        if (!before_.empty() && player_.level() != level_)
            jumps[player_.level()] = changedShare(now, screen.width());
        before_ = std::move(now);
        level_ = player_.level();
    }

    /// Pictures are painted on whole pixels, so the last hair of a slide may move them by one.
    double changedShare(const std::vector<std::uint32_t>& now, std::size_t width) const {
        double changed = 0;
        for (std::size_t i = width; i + width < now.size(); ++i) {
            changed += std::ranges::all_of(std::array{i, i - 1, i + 1, i - width, i + width},
                                           [&](std::size_t near) { return differ(now[i], before_[near]); });
        }
        return changed / static_cast<double>(now.size());
    }

    static bool differ(std::uint32_t a, std::uint32_t b) {
        const auto distance = [&](int shift) {
            return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
        };
        return distance(0) + distance(8) + distance(16) > 40;
    }

    RecipePlayer& player_;
    std::vector<std::uint32_t> before_;
    int level_ = 0;
};

TEST(Continuity, BowlsKeepTheirPlaceAndContentsFromStageToStage) {
    const std::pair<int, int> stretches[]{{4, 5}, {6, 17}, {19, 23}, {41, 61}};
    for (const auto& [first, last] : stretches) {
        RecipePlayer player({.width = 320, .height = 192});
        player.startAt(first);
        Watcher watcher(player);
        player.playUntil(last);
        player.tick();
        EXPECT_EQ(watcher.jumps.size(), last - first);
        for (const auto& [level, share] : watcher.jumps) EXPECT_LT(share, 0.002) << "into level " << level;
    }
}

}  // namespace
