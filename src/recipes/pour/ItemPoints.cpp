/*
 * Looks up, by item number, where the hint for a held ingredient goes, where an emptied one leaves
 * the bowl clip, and which loose cap belongs to it. Points are in stage coordinates. An item
 * without a row gets a default hint spot, but no pose and no cap.
 */
#include "recipes/pour/ItemPoints.h"

#include <map>

namespace recipes {

using engine::Point;

namespace {

// clang-format off
const std::map<int, Point> spots{
    {1, {911.1, 277.4}},    {2, {1028.75, 92.4}},   {3, {632.6, 246.1}},    {21, {1013.1, 262.15}},
    {22, {877.75, 266.7}},  {24, {1022, 236}},      {38, {948.25, 218.65}}, {39, {948.25, 218.65}},
    {40, {948.25, 218.65}},
};

// Both the bowl clip and PourStage::tweenFun read these, so the drawn ingredient ends where the
// real one sets off for home. Items such as 2, 9 to 11 and 24 have no row, as their segments end
// in incfun.
const std::map<int, Point> poses{
    {1, {470.9, 259.35}},   {3, {696.05, 357.55}},  {4, {245.7, 297.4}},    {5, {902.9, 243.8}},
    {6, {857.9, 165.85}},   {7, {868.35, 210.9}},   {8, {847, 234.7}},      {12, {857.9, 165.85}},
    {13, {843.9, 208.25}},  {14, {881, 220.35}},    {15, {786.2, 260.6}},   {16, {857.9, 165.85}},
    {17, {283.75, 263.95}}, {18, {843.15, 230}},    {19, {904, 227.3}},     {20, {857.9, 165.85}},
    {21, {593.35, 367.3}},  {22, {505, 327.4}},     {25, {844.75, 227.15}}, {26, {383.3, 197.6}},
    {27, {674.25, 329.1}},  {28, {279.35, 206.35}}, {29, {337.75, 198.4}},  {30, {353.8, 282.35}},
    {31, {394.5, 220.55}},  {32, {383.3, 197.6}},   {33, {830.85, 247}},    {34, {822.15, 231.15}},
    {35, {823.9, 261.4}},   {36, {823.9, 261.4}},   {37, {383.3, 197.6}},   {38, {711.35, 209.25}},
    {39, {1168.15, 286.5}}, {40, {740.6, 199.9}},   {41, {803.8, 291.7}},
};
// clang-format on

const std::map<int, int> caps{{7, 1}, {8, 2}, {18, 3}, {25, 4}};

template <class Value>
std::optional<Value> lookUp(const std::map<int, Value>& table, int item) {
    const auto row = table.find(item);
    return row == table.end() ? std::nullopt : std::optional(row->second);
}

}  // namespace

Point pourSpot(int item) {
    return lookUp(spots, item).value_or(Point{632.6, 173.1});
}

std::optional<Point> pourPose(int item) {
    return lookUp(poses, item);
}

std::optional<int> capOf(int item) {
    return lookUp(caps, item);
}

}  // namespace recipes
