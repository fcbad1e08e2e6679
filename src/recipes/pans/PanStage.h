#pragma once

#include "recipes/KitchenStage.h"

namespace recipes {

/// "level55": a pan shape is chosen, and two such pans are filled with the seven colours, ring by ring.
class PanStage : public KitchenStage {
public:
    static constexpr engine::Point panPlace{186, 516};
    /// Where a pour hands the bowl back.
    static constexpr engine::Point bowlLifted{386.35, 331.25};

    void select_shape1();
    void next_spin();
    void Tween_clr_bowl();

private:
    void begin() override { S_func(); }

    void S_func();
    void s_slected1(int shape);
    void select_clrs();
    DragMember take_clr();
    void inc_clr_func();
    void another_shape1();
    std::string panName(int number) const;

    int clr_Var = 1;
    int next_V = 1;
    bool sec_var = false;
};

void addPanStage(engine::Timeline& root);

}  // namespace recipes
