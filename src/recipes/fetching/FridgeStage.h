#pragma once

#include "recipes/fetching/Larder.h"

namespace recipes {

class FridgeStage final : public KitchenStage {
public:
    /// The compartment's door has swung open.
    void armItemsOf(const Compartment& compartment);

private:
    void begin() override;
    void open(const Compartment& pressed);
    DragMember taked_use_objs(int item);
    void inc_itm_obj_fun();
    void next_set_twn();
    void next_set_twn1();
    void next_set_twn2();
    void remove_All_eve();
    /// Shows what to carry from within reach, or else which door to open.
    static void hintAtNext();
};

}  // namespace recipes
