/*
 * Describes recipe A's cake and the choices for dressing it. `cake` builds the clip tree, with an
 * eight-frame `cakePart` for each thing that can change, and `layerCakeDecoration` lists the paths
 * to those parts. The names given to children here and the paths in the list must therefore change
 * together. A path may cover several clips, which then change as one.
 */
#include "engine/Text.h"
#include "recipes/Looks.h"
#include "recipes/cakes/Flourishes.h"
#include "recipes/cakes/Plates.h"
#include "recipes/decoration/Decoration.h"
#include "recipes/layers/LayerCake.h"
#include "recipes/topper/Topper.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

// Item n takes entry n - 1 in this table and the next two. The first entry is what the cake wears
// before anything is chosen.
constexpr std::array<Color, itemCount> chocolates{colours::chocolate, 0xFFF0D2,        palette::pink,
                                                  palette::blue,      palette::orange, palette::green,
                                                  palette::yellow,    palette::violet};
constexpr std::array<const char*, itemCount> sidePieces{"candle", "lollipop",  "star",   "flower",
                                                        "heart",  "butterfly", "wafers", "ice_cream"};
constexpr std::array<const char*, itemCount> fruits{"strawberry",   "blueberry", "kiwi_slice",
                                                    "orange_slice", "cherry",    "banana_slice",
                                                    "grapes",       "watermelon"};

// The table's word completes the picture's name: item 2 gives "recipes/decoration/side_lollipop".
Symbol sidePiece(int item) {
    return art(std::string("recipes/decoration/side_") + sidePieces.at(item - 1));
}

Symbol fruit(int item) {
    return art(std::string("props/fruit/") + fruits.at(item - 1));
}

Symbol chocolateSample(int item) {
    return shapeDisplay([item](Shape shape) { return finishedPiece(shape, chocolates.at(item - 1)); });
}

// A plain function, since `creamSamples` takes a function pointer; the buttons and the cake thus
// share one source of colour.
Color cream(int item) {
    return creams.at(item - 1);
}

Symbol toppingGroupDisplay() {
    const Symbol sides = cakePart([](int item) { return popping(sidePiece(item), 0.4); });
    // Has a frame for each shape, and `followShape` ties it to the shape in use. The chocolate
    // piece is made anew for each of these frames, while the side pieces and fruit are the same
    // for all.
    Timeline t("ToppingGroupDisplay", shapes.size());
    // The swirls of the back row go in first, so that the chocolate piece stands in front of them.
    addSwirls(t, backRow(topSwirls()));
    for (Shape shape : shapes) {
        t.add("choco",
              cakePart([shape](int item) { return finishedPiece(shape, chocolates.at(item - 1)); }, "a"))
            .frame(static_cast<int>(shape))
            .at(topperFoot + topperMiddle);
    }
    t.add("s1", sides).at(-108, 6).rotate(-13);
    // The mirror image of `s1`: the same clip, flipped and leaning the other way. The path `s1-2`
    // changes both.
    t.add("s2", sides).at(108, 6).scale(-1, 1).rotate(13);
    t.add("nuts", cakePart([](int item) { return garland(popping(fruit(item), 0.4)); }));
    followShape(t);
    return t;
}

Symbol cake() {
    Timeline stack("CreamedLayers");
    for (int layer = 1; layer <= layerCount; ++layer) {
        const auto spread = [layer](int item) { return popping(creamPicture(layer, cream(item)), 0.95); };
        // Each layer is followed by its own cream, so the cream covers that layer and the next
        // layer covers the cream.
        stack.add(layerPicture(layer)).at(layerPlace(layer));
        stack.add(numbered("c", layer), cakePart(spread)).at(creamPlace(layer));
    }
    stack.add("grp", toppingGroupDisplay()).at(creamPlace(layerCount));

    Timeline t("LayerCake");
    t.add("pla", cakePart([](int item) { return popping(cakeStand(item), 0.9); }));
    t.add("crs", stack);
    return t;
}

}  // namespace

Decoration layerCakeDecoration() {
    // The order of the categories sets the order of their buttons and panel frames. The number
    // after a sample picks the item on the category's button, so the side pieces are announced by
    // the lollipop, item 2.
    return {.level = 25,
            .cakeName = "cakes",
            .cake = cake,
            .madeAt = standPlace,
            .cakePose = {1036, 606, 0.93, 0.93},
            .cakeEndX = 665.45,
            .panelPlace = {473.15, 117.8},
            .donePlace = {680, 646.9},
            .colour = palette::violet,
            .buttonSide = 146,
            .categories = {{"cakes.crs.grp.choco", chocolateSample},
                           {"cakes.crs.grp.s1-2", sidePiece, 2},
                           {"cakes.crs.grp.nuts", fruit},
                           {"cakes.crs.c1-6", creamSamples(cream), 2},
                           {"cakes.pla", plateSample}}};
}

}  // namespace recipes
