#pragma once

#include "recipes/KitchenStage.h"

namespace recipes {

/// "level23": a shape is chosen, cut from the sheet of chocolate, laid on a plate and given a topping.
class TopperStage : public KitchenStage {
public:
    /// Where the cutter's clip hands the cutter back, and where the piece lies in the sheet.
    static constexpr engine::Point cutterLifted{869.95, 440.05};
    static constexpr engine::Point pieceInSheet{880, 500};

    void select_shape();
    void cut_shape();
    void shape_obj_Twen();
    void shape_aft_twn();
    void twn_done();
    void panel_func();

private:
    void preset() override;
    void begin() override;

    void s_slected(int shape);
    void next_shape_cut();
    DragMember shape_taken_func();
    void bringPlate();
    void take_cut_chocoFun();
    DragMember take_cut_choco();
    void apply_dec(int topping);
    void done_fn();
    void done_funcc();
};

void addTopperStage(engine::Timeline& root);

}  // namespace recipes
