/*
 * Changes one stage for the next behind a curtain. black_scrn starts the curtain, whose frame 5
 * calls nxt_level_fun; that finds the root's current label in the chain table, hides the objects
 * listed there and jumps to the label one higher.
 */
#include "recipes/Chain.h"

#include "recipes/Levels.h"
#include "recipes/Root.h"
#include "recipes/Slides.h"

namespace recipes {
namespace {

struct Link {
    int level;
    // Object names separated by spaces, with number ranges, in the form that setVisible takes.
    std::string_view hidden;
};

// The links form two runs, which end on levels 25 and 62. Level 10 has no row because gotoStep1
// makes that move.
constexpr Link chain[]{
    {1, "obj1-8 itm1-8 shad1-8"},
    {2, "butter_mc"},
    {3, "item1 shadow1 bowl_mc"},
    {4, "butter_cut knife_mc knife_shad"},
    {5, "item2 shadow2 bowl_mc"},
    {6, "item3 shadow3 bowl_mc"},
    {7, "item4-5 shadow4-5 bowl_mc"},
    {8, "item6 shadow6 bowl_mc"},
    {9, "eggs"},
    {11, "item7-8 shadow7-8 bowl_mc cap1-2"},
    {12, "item12 shadow12 bowl_mc"},
    {13, "item13-15 shadow13-15 bowl_mc"},
    {14, "item16 shadow16 bowl_mc"},
    {15, "bow1-6 obj_shad1 obj1"},
    {16, "cup1-6 colors"},
    {17, "bow1-6 obj_shad2 obj2"},
    {18, "plate1-6 dumy1-6 paked_cakes"},
    {19, "item17-19 shadow17-19 bowl_mc cap3"},
    {20, "item20 shadow20 bowl_mc"},
    {21, "item21 shadow21 bowl_mc"},
    {22, "item22 shadow22 bowl_mc"},
    {23, "cutChoco1-3 bowl_mc1 shape_plate shape_mc"},
    {24, "pake1-6 dum_cake1-6 cake_plate1-2"},
    {41, "obj1-15 du1-15"},
    {42, "bowl_mc1-2 itm1"},
    {43, "knife_mc knife_shad butter_cut"},
    {44, "item24 shadow24 bowl_mc butter_plate"},
    {45, "item25 shadow25 bowl_mc"},
    {46, "item26 shadow26 bowl_mc"},
    {47, "item27-28 shadow27-28 bowl_mc"},
    {48, "item29-31 shadow29-31 bowl_mc"},
    {49, "item32 shadow32 bowl_mc"},
    {50, "item33-36 shadow33-36 bowl_mc"},
    {51, "item37 shadow37 bowl_mc"},
    {52, "bow1-7 obj1 obj_shad1"},
    {53, "colors"},
    {54, "bow1-7 obj2 obj_shad2"},
    {55, "clr1-7 flower_pan1-2 heart_pan1-2 round_pan1-2"},
    {56, "plate_ready1-2 dum_ready1-2 dum_plate1-2 oven_mc"},
    {57, "item38-39 shadow38-39 bowl_mc"},
    {58, "item40 shadow40 bowl_mc"},
    {59, "b1-2 cream_bow cream_shad"},
    {60, "item41 shadow41 bowl_mc"},
    {61, "take_bow1-2 cone_mv clr_design dum_shape bowl_mc"},
};

}  // namespace

void nxt_level_fun() {
    // Read once, before the loop, which does not stop at a match. Read anew for each row, the
    // label would match again after the jump: level2 would go to level3, then level4, and on down
    // the table.
    const std::string label = root().currentLabel();
    for (const Link& link : chain) {
        if (label != labelOf(link.level)) continue;
        setVisible(link.hidden, false);
        root().gotoAndStop(labelOf(link.level + 1));
    }
}

void gotoStep1() {
    // The check leaves the stage alone when the call comes from another label.
    if (root().currentLabel() == "level10") root().gotoAndStop("level11");
}

void black_scrn() {
    root().clip("black_screen").gotoAndPlay(2);
}

// The curtain rests on frame 1. In a pass the sheet goes from 0.35 on frame 2 to opaque on 4, is
// still opaque on 5 and has faded out by 12.
engine::Symbol stageCurtain() {
    engine::Timeline t("StageCurtain", 13);
    t.add(engine::sheet(engine::stageRect, 0x000000))
        .frames(2, 12)
        .alpha(0.35)
        .key(4, engine::Ease::Out)
        .alpha(1)
        .key(5)
        .key(12)
        .alpha(0);
    t.stop(1);
    // Has to fall on an opaque frame, or the change of stage would be seen.
    t.script(5, [](engine::Clip&) { nxt_level_fun(); });
    t.script(13, [](engine::Clip& curtain) { curtain.gotoAndStop(1); });
    return t;
}

}  // namespace recipes
