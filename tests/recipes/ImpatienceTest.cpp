/*
 * Plays stages the way an impatient child would, pressing and dragging on each frame, to show that
 * input during animations neither blocks a stage nor skips one. ImpatientChild gathers paths from
 * the stage's node tree, picks among them with a pseudo-random generator, and turns the pick into
 * a point for the player to press or glide to. After the poking, the test waits until the stage
 * has moved on or offers something to do.
 */
#include <random>

#include <gtest/gtest.h>

#include "players/RecipePlayer.h"

namespace {

using engine::Node;
using engine::Point;
using players::RecipePlayer;

void collect(const Node& node, const std::function<bool(const Node&)>& wanted,
             std::vector<std::string>& paths) {
    // A node outside the content tier cuts off its whole branch, while an unnamed node is merely
    // passed over and its children are still searched.
    if (node.tier() != engine::Tier::Content) return;
    if (!node.name.empty() && wanted(node)) paths.push_back(node.path());
    for (const auto& child : node.children()) collect(*child, wanted, paths);
}

/// Never waits: pokes and drags the stage's objects on every frame, whether they are ready or not.
class ImpatientChild {
public:
    explicit ImpatientChild(RecipePlayer& player) : player_(player) {}

    void poke() {
        player_.press(
            somewhere([](const Node& node) { return node.shown() && node.listens(engine::events::press); }));
        // Two presses in three are followed by a drag; the rest are let go where they began.
        if (pick(3) > 0)
            player_.glideTo(somewhere([](const Node& node) { return node.name.ends_with("hit"); }), 1);
        player_.release();
        player_.tick();
    }

    /// Whether the stage has gone on, or offers something to do.
    bool canGoOn(int level) {
        const auto offered = objects([&](const Node& node) {
            return node.listens(engine::events::press) && player_.pressable(node.path());
        });
        // An object still being carried counts as something to do, since letting it go can move
        // the stage on.
        return player_.level() != level || player_.stage().carried() || !offered.empty();
    }

private:
    std::vector<std::string> objects(const std::function<bool(const Node&)>& wanted) {
        std::vector<std::string> paths;
        collect(player_.node("root"), wanted, paths);
        return paths;
    }

    /// On an object of the liked kind, or on any object, but clear of the buttons along the top.
    Point somewhere(const std::function<bool(const Node&)>& liked) {
        auto paths = objects(liked);
        // One time in three the liking is ignored, so presses also land on objects that don't
        // listen.
        if (paths.empty() || pick(3) == 0) paths = objects([](const Node&) { return true; });
        const Node* node = player_.stage().find(paths[pick(paths.size())]);
        const Point middle = node ? node->stageBox().centre() : Point{640, 500};
        // Raising y to at least 130 keeps clear of the top buttons: a centre at y 80 becomes 130.
        return {middle.x, std::max(middle.y, 130.0)};
    }

    // The count must not be zero, as it is the divisor.
    std::size_t pick(std::size_t count) { return dice_() % count; }

    RecipePlayer& player_;
    // The generator keeps its default seed, so a failing run can be repeated exactly.
    std::minstd_rand dice_;
};

TEST(Impatience, PressesDuringAnimationsNeverStrandOrSkipAStage) {
    for (const auto recipe : {recipes::Recipe::A, recipes::Recipe::B}) {
        for (int level = recipes::firstLevel(recipe); level <= recipes::lastLevel(recipe); ++level) {
            SCOPED_TRACE(level);
            RecipePlayer player;
            player.startAtMenu();
            player.choose(recipe);
            player.playUntil(level);
            ImpatientChild child(player);
            for (int poke = 0; poke < 1500 && player.level() == level; ++poke) child.poke();
            player.waitUntil("something to do", [&] { return child.canGoOn(level); });
            EXPECT_LE(player.level(), level + 1);
        }
    }
}

}  // namespace
