/*
 * Plays the later stages of the recipes and checks that the player's choices show up unchanged in
 * the stages that follow. A RecipePlayer is given its choices, jumps to a level with startAt(),
 * and either works through stages by itself or is led by single taps and carries. What can be seen
 * is compared as text: listPictures() writes down the visible pictures with their dyes, so two
 * objects look alike when their lists are equal.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/Picture.h"
#include "engine/Text.h"
#include "players/moves/Moves.h"
#include "recipes/Root.h"
#include "recipes/cakes/Cakes.h"

namespace {

using engine::numbered;
using engine::Point;
using players::RecipePlayer;

// A point on the stage where no test expects anything to react, used for missing on purpose and
// for moving the pointer away.
constexpr Point nowhere{640, 20};

/// The pictures that can be seen in an object, bottom first, each with its dye.
void listPictures(const engine::Node& node, std::string& list) {
    // An invisible or fully transparent node hides its children as well, so the whole branch is
    // left out.
    if (!node.visible || node.alpha() == 0) return;
    if (const auto* picture = dynamic_cast<const engine::Picture*>(&node)) {
        const auto& [path, dye] = picture->art();
        // An undyed picture is listed with 0. The colon closes the path, so that shows() can look
        // for the end of a name.
        list += numbered(path + ":", dye ? static_cast<int>(dye->base) : 0) + " ";
    }
    for (const auto& child : node.children()) listPictures(*child, list);
}

std::string lookOf(RecipePlayer& player, const std::string& path) {
    std::string list;
    listPictures(player.node(path), list);
    return list;
}

// The added colon makes the match end with the path: piece_round is not found in a longer name
// that merely begins with it.
bool shows(RecipePlayer& player, const std::string& path, const std::string& picture) {
    return lookOf(player, path).find(picture + ":") != std::string::npos;
}

TEST(Topper, TheChosenShapeAndToppingReachTheFinishedCake) {
    // Topping 0 stands for a plain piece, so that case names no decoration to look for.
    const struct {
        int shape, topping;
        const char *piece, *decoration;
    } cases[]{{1, 0, "piece_heart", nullptr},
              {2, 3, "piece_round", "topping_rainbow"},
              {3, 6, "piece_flower", "topping_daisy"}};
    for (const auto& [shape, topping, piece, decoration] : cases) {
        SCOPED_TRACE(piece);
        RecipePlayer player;
        player.startAt(23);
        player.shape = shape;
        player.topping = topping;
        player.missesFirst = true;
        player.playUntil(25);
        EXPECT_EQ(player.count("sound", "cut"), 1);
        EXPECT_EQ(player.count("sound", "brush"), 6);
        EXPECT_EQ(player.count("sound", "towel"), 6 + 9);

        // The first category changes the choco part, which also holds the topper. The topper's own
        // clip inside must stay on topping + 1, for example frame 4 for topping 3.
        players::moves::chooseDecoration(player, 1, 7);
        player.playStage();
        EXPECT_TRUE(shows(player, "root.cakes", piece));
        EXPECT_EQ(player.clip("root.cakes.crs.grp.choco.a").currentFrame(), topping + 1);
        EXPECT_TRUE(!decoration || shows(player, "root.cakes", decoration));
    }
}

TEST(Topper, AMissedPieceMakesTheSheetWholeAndDoneEndsTheChoosing) {
    RecipePlayer player;
    player.startAt(23);
    player.tap("root.bowl_mc1.s2");
    player.carry("shape_mc", "bowl_mc1.hit");
    player.waitUntilPressable("root.bowl_mc1.hit");
    // Taken before the piece is lifted, as the state to which a miss has to bring the sheet back.
    const std::string whole = lookOf(player, "root.bowl_mc1");
    player.press("root.bowl_mc1.hit");
    EXPECT_TRUE(shows(player, "root.bowl_mc1", "hole_round"));
    // Letting go here misses the plate: the hole must close again, and nothing may appear on the
    // plate.
    player.glideTo(nowhere);
    player.release();
    player.waitUntilPressable("root.bowl_mc1.hit");
    EXPECT_EQ(lookOf(player, "root.bowl_mc1"), whole);
    EXPECT_EQ(player.node("root.shape_plate.shape_mv").alpha(), 0);

    player.carry("bowl_mc1.hit", "shape_plate");
    for (const char* button : {"left_mc", "sha.a5", "left_mc", "sha.a2"}) {
        player.tap(std::string("root.bowl_mc1.panel_mc.") + button);
    }
    player.tap("root.done_mc");
    // Tapped by position because the choosing is over. The last valid choice was a2, which shows
    // frame 3; had a3 still counted, it would be frame 4.
    player.tap(player.pointIn("root.bowl_mc1.panel_mc.sha.a3"));
    EXPECT_EQ(player.clip("root.shape_plate.shape_mv.s2").currentFrame(), 3);
    EXPECT_EQ(recipes::state().cream_varr, 3);
}

TEST(ShapeButtons, GrowUnderThePointerAndOnlyTheFirstPressCounts) {
    // The same kind of buttons appears in two recipes, at level 23 for the topper and at level 55
    // for the pans.
    for (const auto& [level, holder] : {std::pair{23, "root.bowl_mc1.s"}, {55, "root.panel_select.s"}}) {
        SCOPED_TRACE(level);
        RecipePlayer player;
        player.startAt(level);
        const std::string flower = numbered(holder, 3);
        player.waitUntilPressable(flower);
        for (const auto& [point, scale] : {std::pair{player.pointOn(flower), 1.1}, {nowhere, 1.0}}) {
            player.glideTo(point);
            player.tick(16);
            EXPECT_DOUBLE_EQ(player.node(flower).scaleX(), scale);
        }
        // The position is fetched while the button can still be pressed, since the first tap may
        // put an end to that.
        const Point heart = player.pointOn(numbered(holder, 1));
        player.tap(flower);
        player.tap(heart);
        EXPECT_EQ(recipes::state().shape_var, 3);
        EXPECT_EQ(player.count("sound", "Tan1"), 1);
    }
}

TEST(Pans, BothHoldWhatGoesIntoTheOven) {
    for (const recipes::Shape shape : recipes::shapes) {
        RecipePlayer player;
        player.startAt(55);
        player.shape = static_cast<int>(shape);
        player.missesFirst = true;
        players::moves::fillPans(player);
        player.tick(30);
        EXPECT_EQ(player.count("sound", "pour"), 14);
        for (const int pan : {1, 2}) {
            std::string baked;
            // Builds the rings afresh, inside the runtime, and lists them as the reference. Each
            // pan must show exactly these, for every shape and for both pans.
            player.runtime().run([&] { listPictures(*recipes::rings(shape, pan).create(), baked); });
            EXPECT_EQ(lookOf(player, numbered("root." + nameOf(shape) + "_pan", pan) + ".aa"), baked);
        }
        player.waitForLabel("level56");
    }
}

TEST(Layers, ALayerIsPreviewedWhileHeldAndTheLoadedKnifeStaysOnThePointer) {
    RecipePlayer player;
    player.startAt(24);
    const engine::Node& layer = player.node("root.cake_plate2.cks.s1");
    // Holding the layer without moving it is enough for the preview at half opacity, and a release
    // on the spot takes it away again. Only a drop on the cake makes the layer solid.
    player.press("root.pake1");
    EXPECT_EQ(layer.alpha(), 0.5);
    player.release();
    EXPECT_EQ(layer.alpha(), 0);
    player.carry("pake1", "cake_plate2.hit1");
    EXPECT_EQ(layer.alpha(), 1);

    player.carry("knife_mc", "bowl_mc1.hit");
    player.waitUntil("the loaded knife", [&] { return player.stage().carried() != nullptr; });
    // Once loaded, the knife follows the pointer without a button held. A tap away from the cake
    // must neither drop it nor spread any filling.
    player.tap(nowhere);
    player.tick(30);
    EXPECT_EQ(player.stage().carried(), &player.node("root.knife_mc"));
    EXPECT_EQ(lookOf(player, "root.cake_plate2.cks.c1"), "");

    player.setDown("cake_plate2.hit1");
    player.waitUntilPressable("root.pake2");
    EXPECT_TRUE(shows(player, "root.cake_plate2.cks.c1", "filling"));
}

TEST(Layers, TheToppersPicturesSetThemselvesUp) {
    RecipePlayer player;
    // Set before startAt(), because the pictures choose their frames from these values when the
    // level is built.
    player.shape = 3;
    player.topping = 4;
    player.startAt(24);
    player.tick();
    const struct {
        std::string display, piece;
        int frame;
    } cases[]{{"root.shape_plate.ss", ".a", 3},
              {"root.dum_sha", ".a", 4},
              {"root.cake_plate2.cks.shape_mc", ".aa.a", 3}};
    for (const auto& [display, piece, frame] : cases) {
        EXPECT_EQ(player.clip(display).currentFrame(), frame) << display;
        EXPECT_EQ(player.clip(display + piece).currentFrame(), 5) << display;
    }
}

TEST(Cream, EachShapeIsCoatedAndPipedAndKeepsItsLookForTheDecoration) {
    for (const auto& [shape, strokes] : {std::pair{1, 5}, {2, 6}, {3, 6}}) {
        SCOPED_TRACE(shape);
        RecipePlayer player;
        player.shape = shape;
        player.missesFirst = true;
        player.startAt(59);
        player.playUntil(61);
        players::moves::coatCake(player);
        player.waitUntil("the piping", [&] { return player.shown("root.cone_mv"); });
        EXPECT_EQ(player.count("sound", "pour"), 2 + 2);
        EXPECT_EQ(player.count("sound", "towel"), strokes);
        EXPECT_TRUE(shows(player, "root.bowl_mc", "marble_" + nameOf(recipes::chosenShape())));

        const std::string built = lookOf(player, "root.bowl_mc");
        player.waitForLabel("level62");
        // The top decoration belongs to this level and not to the cake as it was built, so it is
        // hidden for the comparison.
        player.runtime().run([&] { player.node("root.final_cake.cream.top").visible = false; });
        EXPECT_EQ(lookOf(player, "root.final_cake"), built);
    }
}

// The position in parts decides the category: parts[0] is changed by category 1. endX is where the
// cake comes to rest after the done button.
struct DecorationCase {
    int level;
    std::string cake;
    std::vector<std::string> parts;
    double endX;
};

const DecorationCase decorations[]{
    {25, "root.cakes", {"crs.grp.choco", "crs.grp.s2", "crs.grp.nuts", "crs.c6", "pla"}, 665.45},
    {62, "root.final_cake", {"cream.top", "cream", "springle", "plate"}, 573},
};

TEST(Decoration, EveryCategoryHasEightLooksAndLeavesTheOthersAlone) {
    for (const auto& [level, cake, parts, endX] : decorations) {
        RecipePlayer player;
        player.startAt(level);
        for (std::size_t category = 0; category < parts.size(); ++category) {
            // A set keeps equal looks once, so eight entries mean that no two of the eight items
            // look the same.
            std::set<std::string> looks;
            for (int item = 1; item <= 8; ++item) {
                players::moves::chooseDecoration(player, static_cast<int>(category) + 1, item);
                player.tick(20);
                looks.insert(lookOf(player, cake + "." + parts[category]));
            }
            EXPECT_EQ(looks.size(), 8U) << parts[category];
        }
        player.tap("root.done.done_mc");
        EXPECT_FALSE(player.pressable("root.obj1"));
        player.waitUntilPressable("root.play_again_btn");
        EXPECT_DOUBLE_EQ(player.node(cake).x(), endX);
        EXPECT_FALSE(player.shown("root.hand_mc"));
        EXPECT_DOUBLE_EQ(player.node("root.star_mcc.stars").x(), endX);
        for (const std::string& part : parts) {
            // Each category was left on its eighth item, so a part on another frame was disturbed
            // by a later category. In springle the items start at frame 2, which puts the eighth
            // on frame 9.
            EXPECT_EQ(player.clip(cake + "." + part).currentFrame(), part == "springle" ? 9 : 8) << part;
        }
    }
}

TEST(Decoration, HastyPressesActOnWhatThePanelShows) {
    RecipePlayer player;
    player.startAt(25);
    players::moves::chooseDecoration(player, 3, 2);
    // The tap on obj5 asks for the fifth category, but the panel still shows the third when a4 is
    // tapped. The choice must go to the nuts in view and leave pla alone.
    player.tap("root.obj5");
    player.tap("root.item_panel.itms.a4");
    EXPECT_EQ(player.clip("root.cakes.crs.grp.nuts").currentFrame(), 4);
    EXPECT_EQ(player.clip("root.cakes.pla").currentFrame(), 1);

    player.tick(5);
    // Done follows while the panel is still changing over to the second category. The change may
    // finish, but the panel has to end up off the stage, with no hand pointing at it.
    player.tap("root.obj2");
    player.tap("root.done.done_mc");
    player.waitUntilPressable("root.play_again_btn");
    EXPECT_EQ(player.clip("root.item_panel").currentFrame(), 2);
    EXPECT_FALSE(player.node("root.item_panel").stageBox().meets(engine::stageRect));
    EXPECT_FALSE(player.shown("root.hand_mc"));
}

}  // namespace
