/*
 * Plays the steps of a Bowl, such as pouring, stirring and cracking, on a real stage and checks
 * where the pictures are and what is left at the end. A test builds a Bowl with its steps, show()
 * turns it into a clip waiting on its first frame, and playTo() runs it to the frame of interest.
 * From there onStage() measures single pictures, and picture() compares the whole stage.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "players/Player.h"
#include "props/Bowl.h"

namespace {

using namespace engine;
using namespace props;

constexpr Point place{640, 500};
const Vessel bowl = mixingBowl(palette::blue);
const Contents some{0.3, palette::batter};
const Contents more{0.7, palette::pink, {puddle(palette::white, {0.3, 0})}};

// Searches depth first and tests a node before its children, so the outermost match in drawing
// order wins. Returns null if no type ends that way.
const Node* findPicture(const Node& node, std::string_view ending) {
    if (node.type().ends_with(ending)) return &node;
    for (const auto& child : node.children()) {
        if (const Node* found = findPicture(*child, ending)) return found;
    }
    return nullptr;
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class BowlTest : public testing::Test {
protected:
    // Replaces whatever the stage held, so a clip returned by an earlier call is gone afterwards.
    // The stops on the first and last frame keep the clip still until playTo() and again once it
    // is through.
    Clip& show(const Bowl& story, int frames) {
        Timeline t("Story", frames);
        story.addTo(t);
        t.stop(1).stop(frames);
        player.stage().removeChildren();
        Clip& clip = player.stage().emplace<Clip>(std::move(t));
        player.tick();
        return clip;
    }

    // Does not halt the clip: if the frame is not one with a stop, further ticks play on from
    // there, which the tests that follow a pack frame by frame make use of.
    void playTo(Clip& clip, int frame) {
        player.runtime().run([&] { clip.playFromNextFrame(); });
        player.waitUntil("the frame", [&] { return clip.currentFrame() == frame; });
    }

    // Takes a point in the picture's own coordinates. It throws when the picture is absent, which
    // would otherwise mean following a null pointer, as packs and streams are on stage only during
    // their move.
    Point onStage(std::string_view ending, Point local = {}) {
        const Node* node = findPicture(player.stage(), ending);
        if (!node) throw std::runtime_error("No picture ends in " + std::string(ending));
        return node->toStage(local);
    }

    std::string picture() { return player.paint().toPng(); }

    players::Player player;
};

TEST_F(BowlTest, EveryStepEndsLookingLikeItsContentsAtRest) {
    const Move move{.first = 2, .last = 40, .to = Point{900, 240}};
    const std::vector<std::pair<std::string, std::function<void(Bowl&)>>> steps{
        {"liquid", [&](Bowl& it) { it.pour(ingredients::milk, move, more); }},
        {"powder", [&](Bowl& it) { it.pour(ingredients::flour, move, more); }},
        {"drops", [&](Bowl& it) { it.pour(ingredients::vanilla, move, more); }},
        {"grains", [&](Bowl& it) { it.pour(ingredients::salt, move, more); }},
        {"chunks", [&](Bowl& it) { it.pour(ingredients::creamCheese, move, more); }},
        {"bowl", [&](Bowl& it) { it.pour(Pourable(smallBowl(palette::pink), more), move, more); }},
        {"sift",
         [&](Bowl& it) {
             it.sift(ingredients::flour, move, more, {640, 330}, palette::blue);
         }},
        {"stir", [&](Bowl& it) { it.stir(handMixer(), move, more); }},
        {"crack", [&](Bowl& it) { it.crack(move, more); }},
    };
    // The reference holds the final contents with no step at all. Each step ends on frame 40 and
    // must give the same PNG byte for byte, so that the next step can follow without a visible
    // jump.
    show(Bowl(bowl, more, place), 1);
    const std::string atRest = picture();
    for (const auto& [name, step] : steps) {
        Bowl story(bowl, some, place);
        step(story);
        playTo(show(story, move.last), move.last);
        // Comparing inside EXPECT_TRUE keeps the bytes of two PNG files out of the failure
        // message.
        EXPECT_TRUE(picture() == atRest) << name;
    }
}

TEST_F(BowlTest, AStreamJoinsTheSpoutToTheSurfaceFromEitherSide) {
    for (const Ingredient& pack : {ingredients::jug, ingredients::milk}) {
        for (const Side side : {Side::Left, Side::Right}) {
            // A pack whose spout is only on the left has to be mirrored as a whole to pour from
            // the left side; the others pour over either lip as they are.
            const Move move{.first = 2,
                            .last = 40,
                            .side = side,
                            .held = {.mirrored = pack.spout.leftOnly && side == Side::Left}};
            playTo(show(Bowl(bowl, some, place).pour(pack, move, some), 40), 20);

            // For a left-only pack the mirroring is already part of toStage(), so its spout keeps
            // its own x. For the others the lip changes with the side, and x takes the sign of the
            // move.
            const double lip = pack.spout.leftOnly ? 1 : move.sign();
            const Point spout = onStage(pack.name, {pack.spout.at.x * lip, pack.spout.at.y});
            EXPECT_LT(distance(onStage("/stream"), spout), 1) << pack.name;
            // The stream has its origin at the spout, and its local point (-30, 200) has to land
            // on the surface, however far apart the two are.
            EXPECT_LT(distance(onStage("/stream", {-30, 200}), onStage("/surface")), 3) << pack.name;
            EXPECT_GT((onStage(pack.name).x - spout.x) * move.sign(), 0) << pack.name;
        }
    }
}

TEST_F(BowlTest, AJugNeverFlipsOverToPour) {
    const Move move{.first = 2, .last = 40, .from = Point{200, 500}, .to = Point{200, 240}};
    Clip& clip = show(Bowl(bowl, some, place).pour(ingredients::jug, move, some), 40);
    playTo(clip, 2);
    while (clip.currentFrame() < 25) {
        const Point middle = onStage("/jug");
        const Point across = onStage("/jug", {1, 0}) - middle;
        const Point down = onStage("/jug", {0, 1}) - middle;
        // This is the determinant of the jug's axes on stage. Upright they are (1, 0) and (0, 1),
        // which gives 1, and any rotation keeps it at 1; a mirrored jug with (-1, 0) would give
        // -1, and scaling would change the size.
        EXPECT_NEAR(across.x * down.y - across.y * down.x, 1, 0.01) << "frame " << clip.currentFrame();
        player.tick();
    }
}

TEST_F(BowlTest, APackSetsOutFromThePointerAndIsHandedBackWithoutAJump) {
    const Point released{420, 560};
    const Point handedBack{900, 240};
    const Move move{.first = 2, .last = 40, .to = handedBack};
    Clip& clip = show(Bowl(bowl, some, place).pour(ingredients::vanilla, move, more), 40);
    // The pointer has to be in place before frame 2, where the move begins, because the pack sets
    // out from there.
    player.stage().move(released);
    playTo(clip, 2);
    Point before = onStage("/vanilla");
    EXPECT_LT(distance(before, released), 1);

    while (clip.currentFrame() < 39) {
        player.tick();
        // The whole way is about 577 units, some 16 a frame on average over the move, so a step of
        // 100 is a jump and not merely a quick stretch.
        EXPECT_LT(distance(onStage("/vanilla"), before), 100) << "frame " << clip.currentFrame();
        before = onStage("/vanilla");
    }
    EXPECT_LT(distance(before, handedBack), 12);
}

TEST_F(BowlTest, MovesOfAnyLengthPlayThroughAndLeaveNothingBehind) {
    show(Bowl(bowl, more, place), 1);
    // The clip shown last is the last child of the stage; its children are what a bowl at rest
    // consists of.
    const std::size_t childrenAtRest = player.stage().children().back()->children().size();
    for (int last = 7; last < 24; ++last) {
        const Move move{.first = 2, .last = last};
        for (const Bowl& story :
             {Bowl(Bowl(bowl, some).pour(ingredients::cream, move, more)),
              Bowl(Bowl(bowl, some).pour(ingredients::flour, move, more)),
              Bowl(Bowl(bowl, some).pour(ingredients::foodColour, move, more)),
              Bowl(Bowl(bowl, some).pour(ingredients::salt, move, more)),
              Bowl(Bowl(bowl, some).stir(whisk(), move, more)), Bowl(Bowl(bowl, some).crack(move, more))}) {
            // The clip is one frame longer than the move, so the count is taken on the first frame
            // after it, when packs, streams and tools must be gone.
            Clip& clip = show(story, last + 1);
            playTo(clip, last + 1);
            EXPECT_EQ(clip.children().size(), childrenAtRest) << last;
        }
    }
}

TEST_F(BowlTest, StepsMayNotOverlap) {
    // Both changes claim frame 10, and sharing that one frame is already an overlap.
    EXPECT_THROW(Bowl(bowl).change(2, 10, some).change(10, 20, more), std::invalid_argument);
}

TEST_F(BowlTest, EveryPackHasItsPicturesAndItsSpoutOnThem) {
    using namespace ingredients;
    // The list is kept by hand, so a new ingredient is checked only once it is added here. Packs
    // without a lidCentre pass the last check.
    for (const Ingredient& pack : {flour, sugar, sugarScoop, icingSugar, bakingPowder, salt, milk, jug, cream,
                                   creamCheese, oil, vanilla, foodColour, sprinkles}) {
        EXPECT_TRUE(pack.empty().box().contains(pack.spout.at)) << pack.name;
        EXPECT_NEAR(pack.full().box().bottom(), pack.foot, 8) << pack.name;
        EXPECT_TRUE(!pack.lidCentre || pack.lid().covers(*pack.lidCentre)) << pack.name;
    }
}

}  // namespace
