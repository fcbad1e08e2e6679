/*
 * Makes the looks of all the decorations, category by category. Each maker returns its items in a
 * fixed order, and an item's place in that list, counted from 1, is both its number and its frame.
 * `itemFrames` lays one look of each item on a timeline and adds the bare look as the last frame,
 * and `piece` turns that into a clip that starts bare. Most looks go through `Arrangement`, which
 * lets their parts spring up in the order in which they were added.
 */
#include "stepgame/decoration/Decorations.h"

#include <cmath>

#include "engine/Clip.h"
#include "engine/Text.h"
#include "props/Palette.h"
#include "props/Vessel.h"
#include "stepgame/Looks.h"
#include "stepgame/tower/Tower.h"

namespace stepgame::decoration {
namespace {

using namespace engine;
using namespace props::palette;

const std::string folder = "stepgame/decoration/";

/// Things that spring up one after the other.
class Arrangement {
public:
    // Each part starts at 0.3 of its size and reaches its full size one frame after the part
    // before. The first is done on frame 7 and the twelfth on 18, and later ones also end on 18 so
    // as not to run past the timeline. `squeeze` narrows the width only.
    void add(const Art& look, Point at, double scale, double angle = 0, double squeeze = 1) {
        Placement& placed = t_.add(look).at(at).rotate(angle).scale(0.3 * scale);
        placed.key(std::min(7 + count_++, t_.frameCount()), Ease::Back).scale(scale * squeeze, scale);
    }

    Symbol symbol() const { return playedOnce(t_); }

private:
    Timeline t_{"Arrangement", 18};
    int count_ = 0;
};

// Offsets count from the height of layer 1, so the toppers and the fruit move with it if the tower
// changes.
Point onTop(Point offset) {
    return offset + Point{0, tower::layerPose(1).y};
}

/// Two on each side of the chocolate figure.
Item stickTopper(const std::string& name, std::array<Color, 4> dyes, double lean = 1) {
    const auto look = [&](std::size_t index) { return art(folder + "toppers/" + name, dyes.at(index)); };
    Arrangement fan;
    // The dyes go to the inner left, inner right, outer left and outer right. `lean` scales the
    // tilt: at 1 the outer pair tilts by 24 degrees, at the candles' 0.2 by 4.8.
    fan.add(look(0), onTop({-100, -22}), 1.02, -9 * lean);
    fan.add(look(1), onTop({100, -22}), 1.02, 9 * lean);
    fan.add(look(2), onTop({-146, -6}), 0.8, -24 * lean);
    fan.add(look(3), onTop({146, -6}), 0.8, 24 * lean);
    Timeline sample("Sample");
    sample.add(look(0)).crop({-60, -200, 120, 130});
    return {sample, fan.symbol()};
}

Item archTopper(const std::string& name) {
    const Art look = art(folder + "toppers/" + name);
    Arrangement arch;
    arch.add(look, onTop({0, -14}), 1);
    return {look, arch.symbol()};
}

std::vector<Item> allToppers() {
    // The order is the numbering: the rainbow is item 3. Moving an entry changes what a stored
    // choice shows.
    return {stickTopper("candle", {pink, blue, green, violet}, 0.2),
            stickTopper("balloon", {blue, red, yellow, green}),
            archTopper("rainbow"),
            stickTopper("heart", {red, pink, pink, red}),
            stickTopper("bunny", {blue, pink, yellow, violet}),
            stickTopper("butterfly", {violet, orange, blue, pink}),
            stickTopper("lollipop", {green, pink, orange, violet}),
            archTopper("bunting"),
            stickTopper("tulip", {red, yellow, violet, pink}),
            stickTopper("pinwheel", {blue, pink, orange, green}),
            stickTopper("ice_cream", {pink, green, yellow, chocolate}),
            stickTopper("umbrella", {orange, blue, pink, green})};
}

/// A ring on the glaze, and a few more on the plate.
Item fruit(const std::string& name) {
    const Art look = art("props/fruit/" + name);
    Arrangement ring;
    // The pairs run from the sides to the front, so the front pieces spring up last. Each leans
    // with its place on the ring, by 88 / 6, or about 15 degrees, at the sides.
    for (double degrees : {-88, 88, -50, 50, -16, 16})
        ring.add(look, onTop(tower::onRing(degrees, 140) - Point{0, 14}), 0.84, degrees / 6);
    Arrangement heaps;
    // `side` mirrors both place and tilt, so the two heaps are reflections of each other.
    for (double side : {-1, 1}) {
        heaps.add(look, {side * 222, -62}, 0.8, side * -8);
        heaps.add(look, {side * 268, -42}, 0.8, side * 16);
    }
    return {look, ring.symbol(), heaps.symbol()};
}

std::vector<Item> allFruits() {
    std::vector<Item> items;
    for (const char* name :
         {"strawberry", "blueberry", "kiwi_slice", "orange_slice", "cherry", "grapes", "watermelon",
          "lemon_slice", "raspberry", "pineapple", "peach_slice", "blackberry"})
        items.push_back(fruit(name));
    return items;
}

struct Trim {
    std::string picture;
    /// Taken in turn.
    std::vector<Dye> dyes;
    double scale;
    double degreesApart;

    // The index must not be negative, since the cast would turn it into a huge number. `trimRow`
    // adds `reach` to its places for this reason.
    Art motif(int index) const {
        return art(picture, dyes.at(static_cast<std::size_t>(index) % dyes.size()));
    }
};

/// Along the cream that shows above this pancake, from the sides to the front.
Symbol trimRow(const Trim& trim, int item) {
    const Pose layer = tower::layerPose(item);
    // Pieces on each side of the middle one, within 80 degrees. At 25 degrees apart that is 3, so
    // 7 pieces in all; at 8 degrees it is 10, so 21.
    const int reach = static_cast<int>(80 / trim.degreesApart);
    Arrangement row;
    for (int step = 2 * reach; step >= 0; --step) {
        // Alternates between the sides and works inwards. With a reach of 3, the steps 6 to 0 give
        // the places 3, -3, 2, -2, 1, -1, 0, so the front piece is added last.
        const int place = step % 2 ? -(step + 1) / 2 : step / 2;
        // A radius of 1 gives a bare direction, which serves for the slope and the squeeze below
        // and is then scaled to this layer's width.
        const Point way = tower::onRing(place * trim.degreesApart, 1);
        // Multiplying by the absolute value squares the offset but keeps its sign, so the two
        // sides tilt opposite ways. For 0.5 the slope is -6 degrees and the width 1 - 0.3 * 0.25 =
        // 0.925 of the full one.
        const double slope = -24 * way.x * std::abs(way.x);
        row.add(trim.motif(place + reach), Point{0, layer.y - 4} + way * (200 * layer.scaleX), trim.scale,
                slope, 1 - 0.3 * way.x * way.x);
    }
    return row.symbol();
}

std::vector<Item> allTrims() {
    const auto dyes = [](std::initializer_list<Color> colours) {
        std::vector<Dye> result;
        for (Color colour : colours) result.push_back(Dye::of(colour));
        return result;
    };
    const std::string own = folder + "trims/";
    const std::vector<Trim> trims{{"props/fruit/cream_swirl", {tower::whippedCream}, 0.58, 15.5},
                                  {own + "bow", dyes({pink}), 0.95, 25},
                                  {own + "daisy", dyes({white}), 0.9, 19},
                                  {"props/ui/star", dyes({yellow}), 0.5, 19},
                                  {own + "heart", dyes({red, pink}), 0.95, 19},
                                  {own + "zigzag", dyes({chocolate}), 0.95, 15.5},
                                  {own + "swag", dyes({0xFF8FB8}), 1, 19},
                                  {own + "kiss", dyes({violet, pink, orange, green, blue}), 1, 13},
                                  {"props/fruit/mint_leaf", dyes({green}), 0.68, 19},
                                  {own + "rose", dyes({pink, red}), 0.92, 25},
                                  {own + "shell", dyes({blue}), 0.95, 13},
                                  {"stepgame/cutting/pearl", {tower::whippedCream, Dye::of(yellow)}, 0.9, 8}};
    std::vector<Item> items;
    for (const Trim& trim : trims) {
        Timeline sample("Sample");
        sample.add(trim.motif(0));
        const double width = trim.motif(0).box().width;
        // A trim with several dyes shows two motifs on its tile, so that the change of colour can
        // be seen.
        if (trim.dyes.size() > 1) sample.add(trim.motif(1)).at(0.6 * width, 0.45 * width);
        items.push_back({sample, trimRow(trim, 4), trimRow(trim, 6)});
    }
    return items;
}

Item plate(const std::string& name) {
    const Art look = art(folder + "plates/" + name);
    Timeline fromAbove("Sample");
    // The plate is drawn flat for the table; stretching its height makes it look seen from above
    // on the tile.
    fromAbove.add(look).scale(1, 2.5);
    Timeline setDown("Plate", 10);
    setDown.add(props::shadow(720, 76));
    // Only the plate grows into place; its shadow has its full size from the start.
    setDown.add(look).scale(0.88).key(10, Ease::Back).scale(1);
    return {fromAbove, playedOnce(setDown)};
}

std::vector<Item> allPlates() {
    std::vector<Item> items;
    for (const char* name :
         {"dotted", "flower", "gold", "leaf", "heart", "star", "rainbow", "cloud", "melon", "lace", "wood"})
        items.push_back(plate(name));
    return items;
}

/// Its second look is a kite of the same stuff.
Item cloth(const std::string& name) {
    constexpr double tableEdge = 492;
    constexpr Point kiteMiddle{640, 100};
    const Art look = art(folder + "cloths/" + name);
    Timeline sample("Sample");
    sample.add(look).mask(art(folder + "cloth_sample"));
    sample.add(art(folder + "cloth_sample_hem"));
    Timeline table("Cloth");
    // Stretches the cloth downwards from the table's edge until its lower end meets that of the
    // stage. A picture twice as high as that gap gets a scale of 0.5. Its bottom must not be at 0.
    table.add(look).at(0, tableEdge).scale(1, (stageHeight - tableEdge) / look.box().bottom());
    Timeline kite("Kite");
    // Sail, frame and cloth are all shifted by the same amount, which puts the kite's middle at
    // the origin. It can then be placed and turned about that point.
    kite.add(look).at(kiteMiddle * -1).mask(art(folder + "kite_sail"));
    kite.add(art(folder + "kite_frame")).at(kiteMiddle * -1);
    return {sample, table, kite};
}

std::vector<Item> allCloths() {
    return {cloth("dots"), cloth("stripes"), cloth("meadow"), cloth("checks"), cloth("stars")};
}

}  // namespace

std::vector<Item> itemsOf(Category category) {
    // The makers stand in the order of `Category`, and a new category needs its maker at the same
    // position. `at` throws for a value beyond them. The items are built anew on each call.
    constexpr std::array makers{allToppers, allFruits, allTrims, allPlates, allCloths};
    return makers.at(category)();
}

std::string pieceName(int category) {
    return numbered("LV", category);
}

Item bareItem(Category category) {
    // Without a choice there is still a plain plate and a bare cloth, while the other categories
    // show nothing.
    if (category == plates) return plate("plain");
    if (category == cloths) return cloth("bare");
    return {nothing(), nothing()};
}

Timeline itemFrames(std::string type, Category category, Symbol Item::*look) {
    // Twelve toppers give 13 frames and five cloths give 6, so the bare frame's number differs
    // between categories.
    std::vector<Item> items = itemsOf(category);
    items.push_back(bareItem(category));
    Timeline t(std::move(type), static_cast<int>(items.size()));
    int frame = 0;
    for (const Item& item : items) t.add(item.*look).frame(++frame);
    return t;
}

Symbol piece(Category category, Symbol Item::*look) {
    const Timeline t = itemFrames("DecorationPiece", category, look);
    // The start is taken from the timeline's own length, so it stays on the bare look when items
    // are added.
    return startingOn(t.frameCount(), t);
}

}  // namespace stepgame::decoration
