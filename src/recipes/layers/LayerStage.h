#pragma once

#include "recipes/KitchenStage.h"
#include "recipes/layers/CakeTop.h"

namespace recipes {

/// "level24": six layers are stacked and creamed, one by one; then the top is dressed.
class LayerStage : public KitchenStage {
public:
    /// Where a layer's cream clip hands the knife back.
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

    int cake_v = 0;
    CakeTop top_;
};

void addLayerStage(engine::Timeline& root);

}  // namespace recipes
