#pragma once

#include "engine/Timeline.h"
#include "recipes/Looks.h"

namespace recipes {

inline constexpr int itemCount = 8;

/// Something that has a look for each of the items, which count from 1.
using ItemLook = std::function<engine::Symbol(int item)>;

struct Category {
    /// The clips that show the choice, as a list for `objectsNamed`.
    std::string parts;
    /// What an item's button shows. The category's own button shows the sample of item `emblem`.
    ItemLook sample;
    int emblem = 1;
    /// The frames that the parts have before the first item's.
    int leadingFrames = 0;
};

/// All that differs between the two decoration stages.
struct Decoration {
    int level;
    std::string cakeName;
    engine::Symbol (*cake)();
    /// The cake glides from where it was made to where it is dressed.
    engine::Point madeAt;
    engine::Pose cakePose;
    /// Where the cake stands on the end screen.
    double cakeEndX;
    engine::Point panelPlace;
    engine::Point donePlace;
    engine::Color colour;
    double buttonSide;
    std::vector<Category> categories;
};

Decoration layerCakeDecoration();
Decoration marbleCakeDecoration();

/// A part of a cake: a clip with each item's look on its frame, as the child `child`.
engine::Timeline cakePart(const ItemLook& look, const std::string& child = {});

inline constexpr std::array<engine::Color, itemCount> creams{
    colours::frosting, colours::pinkFrosting, 0x96593A, 0xA5ECD2, 0xFFEE8C, 0xA9DEFA, 0xD3BCF8, 0xC8448C};
/// A little cake glazed in each item's colour.
ItemLook creamSamples(engine::Color (*colourOf)(int item));

/// "level25" and "level62".
void addDecorationStages(engine::Timeline& root);

}  // namespace recipes
