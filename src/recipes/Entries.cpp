/*
 * Holds one fixed row of settings for each level from 1 to 25 and from 41 to 62, and finds a row
 * by its level number. These are the same two runs that the chain table in Chain.cpp links
 * together. After its first four values a row may go on with a name and a group of objects with
 * one or two coordinates each. Several objects can share one such target, as plate1 and plate4 do
 * on level 18. Short rows, such as those of levels 1 and 24, leave the remaining members to Entry
 * itself.
 */
#include "recipes/Entries.h"

#include "recipes/Tables.h"

namespace recipes {
namespace {

using enum Blocker;

// clang-format off
const std::vector<Entry> entries{
    {1, 0, Lowered, 0},
    {2, 0, Raised, 500, "butter_Twen"},
    {3, 1, Untouched, 500, "level3_twen", {0.9, {{"butter", 216}, {"bowl_mc", 890}}}},
    {4, 0, Lowered, 500, "level1_twen",
     {1, {{"knife_stand", 971.05}, {"knife_shad", 972.3, 371.9}, {"knife_mc", 971.05, 369.3}}}},
    {5, 2, Untouched, 500, "level5_twen", {0.9, {{"bowl_mc", 1022.45}}}},
    {6, 3, Lowered, 500, "level6_twen", {0.9, {{"item3", 1036.05}, {"shadow3", 1039.85}}}},
    {7, 4, Lowered, 500, "level7_twen",
     {0.9, {{"bowl_mc", 611.55}, {"item5", 1050.8}, {"shadow5", 1050.55}}}},
    {8, 6, Lowered, 500, "level8_twen", {0.9, {{"item6", 1070.8}, {"shadow6", 1045.4}}}},
    {9, 7, Lowered, 500, "level9_twen",
     {0.9, {{"item8", 1078.75}, {"shadow8", 1079.6}, {"item7", 183.15}, {"shadow7", 185.35},
            {"eggs", 1086.25}}}},
    {10, 9, Lowered, 400, "start_level3"},
    {11, 0, Raised, 0},
    {12, 12, Lowered, 500, "level12_twen", {0.9, {{"item12", 1070.8}, {"shadow12", 1045.4}}}},
    {13, 13, Lowered, 500, "level13_twen",
     {0.9, {{"item15", 276.65}, {"shadow15", 277.5}, {"item14", 1052.6}, {"shadow14", 1053.45},
            {"item13", 134.4}, {"shadow13", 133.75}}}},
    {14, 16, Lowered, 500, "level14_twen", {0.9, {{"item16", 1070.8}, {"shadow16", 1045.4}}}},
    {15, 0, Lowered, 500, "level15_twen",
     {0.9, {{"bow1", 137.65, 437.5}, {"bow2", 386.1, 437.5}, {"bow3", 632.5, 437.5},
            {"bow4", 137.65, 590.5}, {"bow5", 386.1, 590.5}, {"bow6", 632.5, 590.5}}}},
    {16, 0, Lowered, 500, "level16_twen", {0.9, {{"colors", 1039.05}}}},
    {17, 0, Lowered, 500, "level17_twen",
     {0.9, {{"towel", 1028.05}, {"obj2", 1028.05}, {"obj_shad2", 1038.25}}}},
    {18, 0, Untouched, 500, "level18_twen",
     {0.9, {{"plate1 plate4", 137.65}, {"plate2 plate5", 386.1}, {"plate3 plate6", 632.5}}}},
    {19, 17, Lowered, 500, "level19_twen",
     {0.9, {{"item18", 1049.2}, {"shadow18", 1050.05}, {"item17", 199}, {"shadow17", 200},
            {"item19", 1050.8}, {"shadow19", 1050.55}}}},
    {20, 20, Lowered, 500, "level20_twen", {0.9, {{"item20", 1070.8}, {"shadow20", 1045.4}}}},
    {21, 21, Lowered, 500, "level21_twen", {0.9, {{"bowl_mc", 1009}}}},
    {22, 22, Lowered, 500, "level22_twen",
     {0.9, {{"bowl_mc", 655.2}, {"item22", 234.45}, {"shadow22", 233.25}}}},
    {23, 0, Untouched, 0},
    {24, 0, Lowered, 0},
    {25, 0, Raised, 500, "twnnc1",
     {0.4, {{"obj1", 201.45, 478.45}, {"obj2", 380.4, 478.45}, {"obj3", 113.15, 646.9},
            {"obj4", 292.95, 646.9}, {"obj5", 475.1, 646.9}}}},
    {41, 1, Lowered, 0},
    {42, 1, Lowered, 500, "level42_twen",
     {1, {{"bowl_mc1", 690.5}, {"bowl_mc2", 1059.65}, {"itm1", 245.55}}}},
    {43, 0, Lowered, 500, "level43_twen",
     {1, {{"butter_cut", 367.9}, {"butter_plate", 372.25}, {"knife_stand", 998.7},
          {"knife_shad", 990.7, 525.6}, {"knife_mc", 998.7, 510.95}}}},
    {44, 24, Untouched, 5, "leve44_twen", {0.9, {{"bowl_mc", 993.45}}}},
    {45, 25, Untouched, 500, "leve45_twen", {0.9, {{"item25", 1073.1}, {"shadow25", 1076.8}}}},
    {46, 26, Lowered, 500, "level46_twen", {0.9, {{"item26", 218.45}, {"shadow26", 271.55}}}},
    {47, 27, Lowered, 500, "level47_twen",
     {0.9, {{"bowl_mc", 597.8}, {"item28", 165.4}, {"shadow28", 169.55}, {"item27", 1062.8},
            {"shadow27", 1090.9}}}},
    {48, 29, Lowered, 500, "level48_twen",
     {0.9, {{"item29", 209.55}, {"shadow29", 215.35}, {"item30", 1061.1}, {"shadow30", 1063.9},
            {"item31", 1063.5}, {"shadow31", 1066.3}}}},
    {49, 32, Lowered, 500, "level49_twen", {0.9, {{"item32", 218.45}, {"shadow32", 271.55}}}},
    {50, 33, Lowered, 500, "leve50_twen",
     {0.9, {{"item33", 991.1}, {"shadow33", 993.9}, {"item34", 1161.3}, {"shadow34", 1163.55},
            {"item35", 70.8}, {"shadow35", 72.95}, {"item36", 264.9}, {"shadow36", 248.25}}}},
    {51, 37, Lowered, 500, "level51_twen", {0.9, {{"item37", 218.45}, {"shadow37", 271.55}}}},
    {52, 0, Lowered, 500, "level52_twen",
     {0.9, {{"bow1", 237}, {"bow2", 438.2}, {"bow3", 631.7}, {"bow4", 131.25}, {"bow5", 342.45},
            {"bow6", 543.65}, {"bow7", 737.1}}}},
    {53, 0, Lowered, 500, "level53_twen", {0.9, {{"colors", 1060.35, 505.9}}}},
    {54, 0, Lowered, 500, "level54_twen",
     {0.9, {{"towel", 1037.05}, {"obj2", 1037.05}, {"obj_shad2", 1041.15}}}},
    {55, 0, Lowered, 500, "S_func"},
    {56, 0, Lowered, 500, "level56_twen",
     {0.9, {{"towel1 plate_mc1", 161.8}, {"towel2 plate_mc2", 479.8}, {"oven_mc", 958.5}}}},
    {57, 38, Lowered, 500, "level57_twen",
     {0.9, {{"bowl_mc", 961.75}, {"item39", 410.85}, {"shadow39", 413.7}, {"item38", 176.15},
            {"shadow38", 172.65}}}},
    {58, 40, Lowered, 500, "level58_twen", {0.9, {{"item40", 218.45}, {"shadow40", 271.55}}}},
    {59, 0, Lowered, 500, "level59_twen", {0.9, {{"b1", 200.45}, {"b2", 587.25}}}},
    {60, 41, Lowered, 500, "level60_twen", {0.9, {{"item41", 1080.5}, {"shadow41", 1082.35}}}},
    {61, 0, Lowered, 500, "level61_twen", {0.9, {{"take_bow1", 294.5}, {"bowl_mc", 799.7}}}},
    {62, 0, Raised, 500, "twnnc2",
     {0.4, {{"obj1", 126.5, 394.8}, {"obj2", 344.55, 394.8}, {"obj3", 126.5, 598.9},
            {"obj4", 344.55, 598.9}}}},
};
// clang-format on

}  // namespace

// The result refers to the table, which is constant and lasts as long as the program, so a caller
// can keep the reference without copying the row. The table is a vector filled during start-up, so
// this must not be called from the initialiser of a static object in another source file, which
// may run before the rows exist.
const Entry& entryOf(int level) {
    // Goes by the level member and not by the place in the table: level 41 is the 26th row,
    // because no rows exist for 26 to 40. Rows can therefore be moved without changing a result,
    // but each level number has to stay unique, and callers should ask only for a level that has a
    // row.
    return rowOf(entries, &Entry::level, level);
}

}  // namespace recipes
