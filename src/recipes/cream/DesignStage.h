#pragma once

#include "recipes/KitchenStage.h"

namespace recipes {

/// "level61": white cream over the first cake, the second cake on top, pink cream over that, and piping.
class DesignStage : public KitchenStage {
public:
    /// Where the cake's clip hands the two bowls and the cone back.
    static constexpr std::array<engine::Point, 2> bowlLifted{{{549.35, 212.65}, {445.55, 229.2}}};
    static constexpr engine::Point coneLifted{634.6, 209.4};

    void Tween_take_bowl();
    void Twen_cone();

private:
    void begin() override { take_bow_func(); }

    void take_bow_func();
    void bowlHasLeft();
    DragMember clr_taken_func();
    void bringSecondBowl();

    int Take_Bow_var = 1;
    /// The second cake has been brought in.
    bool nnxx = false;
};

void addDesignStage(engine::Timeline& root);

}  // namespace recipes
