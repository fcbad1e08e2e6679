/*
 * Tells where the fifteen things are kept, which compartment holds each and which clip path is
 * pressed to take it. Items count from 1 in every function and list here, while the table itself
 * starts at 0. FridgeLayout builds its clips from this data and FridgeStage finds them again
 * through the same paths.
 */
#include "recipes/fetching/Larder.h"

#include <algorithm>

namespace recipes {

using namespace engine;

namespace {

// These heights double as markers: keptPose compares kept.y with them for exact equality, so the
// table must use the constants and not numbers near them.
constexpr double top = 136;
constexpr double upperShelf = 276;
constexpr double lowerShelf = 388;
constexpr double upperFridge = 226;
constexpr double lowerFridge = 338;

// The second set's x on the counter is in the set change.
// clang-format off
constexpr std::array<LarderItem, larderItems> items{{
    {&Goods::flour,        {626.45, 329.9},   {645, lowerShelf},   {112, 600}},
    {&Goods::sugar,        {837.7, 215.1},    {833, upperShelf},   {272, 690}},
    {&Goods::milk,         {1096.95, 145.4},  {1092, upperFridge}, {430, 600}},
    {&Goods::butter,       {1201.5, 116.55},  {1196, upperFridge}, {580, 690}},
    {&Goods::salt,         {942.75, 223.9},   {943, upperShelf},   {722, 590}},
    {&Goods::bakingPowder, {885, 326.35},     {885, lowerShelf},   {850, 690}},
    {&Goods::vanilla,      {450.6, 233.8},    {456, upperShelf},   {982, 590}},
    {&Goods::eggs,         {1088.85, 240.75}, {1098, lowerFridge}, {1146, 686}},
    {&Goods::icingSugar,   {625, 242.3},      {645, upperShelf},   {0, 640}},
    {&Goods::creamCheese,  {1185.4, 253.45},  {1202, lowerFridge}, {0, 560}},
    {&Goods::sieve,        {525.3, 71.7},     {525, top},          {0, 690}},
    {&Goods::colours,      {406.95, 340.8},   {405, lowerShelf},   {0, 566}},
    {&Goods::mixer,        {763.85, 56.55},   {764, top},          {0, 694}},
    {&Goods::sprinkles,    {361, 243.1},      {356, upperShelf},   {0, 590}},
    {&Goods::oil,          {143.85, 232.3},   {165, upperShelf},   {0, 672}},
}};
// clang-format on

}  // namespace

const std::vector<Compartment>& compartments() {
    // Built once and not changed afterwards, since door scripts and compartmentOf hand out
    // references and pointers into it. An item belongs to one compartment at most; 11 and 13 are
    // in none.
    static const std::vector<Compartment> all{
        {"self_mc.door1", {15}, {165, 278}, "shelf_door", 0xFF9EC0},
        {"self_mc.door2", {7, 12, 14}, {405, 278}, "shelf_door", 0xFFCB57},
        {"self_mc.door3", {1, 9}, {645, 278}, "shelf_door", 0x7FD6A4},
        {"self_mc.door4", {2, 5, 6}, {885, 278}, "shelf_door", 0xB79CF2},
        {"fridge.door1.dr1", {3, 4}, {1149, 180}, "fridge_top_door", 0x6CC8F0},
        {"fridge.door1.dr2", {8, 10}, {1149, 319}, "fridge_door", 0x6CC8F0},
    };
    return all;
}

const Compartment* compartmentOf(int item) {
    const auto found = std::ranges::find_if(
        compartments(), [item](const Compartment& it) { return std::ranges::count(it.items, item) > 0; });
    return found == compartments().end() ? nullptr : &*found;
}

Pose LarderItem::keptPose() const {
    // Things on top have the most room, 190 by 110; behind doors the width is 104 and the upper
    // fridge is lowest at 90. The sieve stands at (525, 136) - (525.3, 71.7) = (-0.3, 64.3) with
    // scale 190 / 400 = 0.475.
    if (kept.y == top) return good().standing(kept - place, 190, 110);
    return good().standing(kept - place, 104, kept.y == upperFridge ? 90 : 98);
}

const LarderItem& larderItem(int item) {
    // Throws std::out_of_range for a number outside 1 to 15; 0 becomes a huge index and throws
    // too.
    return items.at(item - 1);
}

std::string pathOfItem(int item) {
    const Compartment* holder = compartmentOf(item);
    // Item 1 gives "self_mc.door3.obj1", the loose item 11 gives "out11".
    return numbered(holder ? holder->path + ".obj" : "out", item);
}

}  // namespace recipes
