/*
 * Tells how a stage ends: the wait, the objects that leave and the passage to the next one.
 * `KitchenStage::finish` takes the delay and the slide from a row, and `passOn` later looks up the
 * same row for its passage. A move gives names, x and, if needed, y and its own seconds: row 14
 * sends `towel` to x 1062 and leaves its y alone, but `bowl_mc` to (1069.6, 461.55). `run` waits
 * for the last object listed, so a move that takes longer than its slide stands last, as
 * `obj_shad2` does with 1.2 in row 17.
 */
#include "recipes/Exits.h"

#include "recipes/Tables.h"

namespace recipes {
namespace {

using enum Passage;

// clang-format off
const std::vector<Exit> exits{
    {1, 1500, Curtain},
    {2, 0, Chain},
    {3, 400, Curtain},
    {4, 0, Chain, "knife_Cut_aftr_Twen", {0.8, {{"knife_stand knife_shad knife_mc", 2000}}}},
    {5, 400, Curtain},
    {6, 300, Chain, "obj_twen1", {1.2, {{"bowl_mc", 171.3, 497.6}, {"shadow3 item3", 1900}}}},
    {7, 100, Chain, "obj_twen2", {1.2, {{"item4 shadow4", -1000}, {"shadow5 item5", 1900}}}},
    {8, 100, Chain, "obj_twen3", {1.2, {{"shadow6 item6", 1900}}}},
    {9, 300, Chain},
    {10, 100, GotoStep1},
    {11, 100, Chain, "obj_twen4",
     {1.2, {{"item7 shadow7 cap1", -1000}, {"eggs_bowl cap2 shadow8 item8", 1900}}}},
    {12, 100, Chain, "obj_twen5", {1.2, {{"shadow12 item12", 1900}}}},
    {13, 100, Chain, "obj_twen6",
     {1.2, {{"item13 shadow13 item15 shadow15", -1000}, {"shadow14 item14", 1900}}}},
    {14, 100, Chain, "obj_twen7",
     {1.2, {{"towel", 1062}, {"bowl_mc", 1069.6, 461.55}, {"shadow16 item16", 1900}}}},
    {15, 500, Chain, "obj_twen8", {1.2, {{"towel obj_shad1 obj1", 1900}}}},
    {16, 500, Chain, "obj_twen9", {1.2, {{"colors", 1900}}}},
    {17, 500, LateCurtain, "obj_twen31",
     {1, {{"bow1-6", -1000}, {"towel obj2", 2000}, {"obj_shad2", 2000, {}, 1.2}}}},
    {18, 1000, Curtain},
    {19, 100, Chain, "obj_twen10", {1.2, {{"item17 shadow17", -1000}, {"item18-19 shadow18-19 cap3", 1900}}}},
    {20, 100, Chain, "obj_twen11", {1.2, {{"bowl_mc", 297.7, 452.1}, {"shadow20 item20", 1900}}}},
    {21, 100, Chain, "obj_twen12", {1.2, {{"bowl_mc", 1900}, {"shadow21 item21", -1000}}}},
    {22, 100, Chain, "obj_twen13", {1.2, {{"shadow22 item22", -1000}}}},
    {23, 1500, Curtain},
    {24, 1000, Interstitial},
    {41, 500, Chain, "next_set_twn3",
     {0.6, {{"wall self_mc fridge", 0, -460}, {"obj9-11", -1000}, {"obj12-15", 2000}}}},
    {42, 500, Chain, "obj_twen14", {1.2, {{"bowl_mc1-2", 2000}, {"itm1", -1000}}}},
    {43, 0, Chain, "Finish_func1", {1, {{"knife_stand knife_shad knife_mc", 2000}}}},
    {44, 100, Chain, "obj_twen15", {0.9, {{"butter_plate", -1000}, {"bowl_mc", 633.2, 483.9}}}},
    {45, 100, Chain, "obj_twen16", {1.2, {{"cap4 shadow25 item25", 2000}}}},
    {46, 100, Chain, "obj_twen17", {1.2, {{"bowl_mc", 2000}, {"shadow26 item26", -1000}}}},
    {47, 200, Chain, "obj_twen18", {1.2, {{"item28 shadow28", -1000}, {"shadow27 item27", 2000}}}},
    {48, 200, Chain, "obj_twen19", {1.2, {{"item29 shadow29", -1000}, {"item30-31 shadow30-31", 2000}}}},
    {49, 200, Chain, "obj_twen20", {1.2, {{"shadow32 item32", -1000}}}},
    {50, 200, Chain, "obj_twen21",
     {1.2, {{"item33-34 shadow33-34", 2000}, {"item35-36 shadow35-36", -1000}}}},
    {51, 200, Chain, "obj_twen22",
     {1.2, {{"towel", 1040}, {"bowl_mc", 1016.4, 488.05}, {"shadow37 item37", -1000}}}},
    {52, 500, Chain, "obj_twen23", {1, {{"towel obj1", 2000}, {"obj_shad1", 2000, {}, 1.2}}}},
    {53, 500, Chain, "obj_twen24", {1.2, {{"colors", 2000}}}},
    {54, 500, Chain, "obj_twen25",
     {1, {{"bow1", 677}, {"bow2", 878.2}, {"bow3", 1071.7}, {"bow4", 571.25}, {"bow5", 782.45},
          {"bow6", 983.65}, {"bow7", 1177.1}, {"towel obj2", 2000}, {"obj_shad2", 2000, {}, 1.2}}}},
    {55, 500, Chain, "obj_twen30",
     {1.2, {{"clr1-7", 2000}, {"flower_pan1-2 heart_pan1-2 round_pan1-2", -1000}}}},
    {56, 500, Chain, "obj_twen29", {1.2, {{"oven_mc", 2000}, {"towel1-2 plate_ready1-2", -1000}}}},
    {57, 200, Chain, "obj_twen26", {1.2, {{"shadow38-39 item38-39", -1000}}}},
    {58, 200, Chain, "obj_twen27", {1.2, {{"bowl_mc", 1056.65, 486.05, 1}, {"shadow40 item40", -1000}}}},
    {59, 500, Chain, "", {0.4, {{"b1", -1000}, {"cream_bow cream_shad", 2000}, {"b2", 587.25, 489.65}}}},
    {60, 200, Chain, "obj_twen28", {1.2, {{"bowl_mc", -1000}, {"shadow41 item41", 2000}}}},
    {61, 1000, Interstitial},
};
// clang-format on

}  // namespace

// Rows are found by their `level` and not by position, so the gap between 24 and 41 does no harm
// and the order is free; of two rows with the same level the first would win. Levels 25 and 62
// have no row, and `finish` would end there in the exception of `rowOf`. The reference points into
// a constant table that lives until the program ends, which lets `finish` hold it across the
// delay. The table is filled at start-up, so no static initialiser elsewhere may call this.
const Exit& exitOf(int level) {
    return rowOf(exits, &Exit::level, level);
}

}  // namespace recipes
