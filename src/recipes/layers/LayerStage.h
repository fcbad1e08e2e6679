#pragma once

#include "recipes/KitchenStage.h"

namespace recipes {

/// "level24": six layers are stacked and creamed, and the top gets piping, berries and the topper.
class LayerStage : public KitchenStage {
public:
    static constexpr engine::Point creamBowlPlace{241, 545};
    /// Where the clips hand the cone and the knife back.
    static constexpr engine::Point coneLifted{893, 115.8};
    static engine::Point knifeLifted(int layer);

    void cake_func();
    void cream_knife_take();
    void cream_knf_twn();
    void cone_retrun();

private:
    void preset() override;
    void begin() override;

    void aftr_twen();
    DragMember pake_mc_take();
    void bringKnife();
    DragMember knife_mc_take();
    void bringCone();
    DragMember cone_mc_take();
    void bringBerries();
    DragMember berry_mc_take();
    void bringTopper();
    DragMember sha_mc_take();
    /// After half a second the objects leave, and the next phase begins.
    void clearAway(Slide away, void (LayerStage::*next)());

    int cake_v = 0;
};

void addLayerStage(engine::Timeline& root);

}  // namespace recipes
