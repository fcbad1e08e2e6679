#pragma once

#include "recipes/KitchenStage.h"

namespace recipes {

/// The take-and-pour engine: the ingredients from `item<nxt>` to the stage's last are opened where they have
/// a lid, carried to `bowl_mc` one by one, and poured by its next segment.
class PourStage : public KitchenStage {
public:
    explicit PourStage(int lastItem) : lastItem_(lastItem) {}

    // The bowl clip calls one of these at the end of each segment.

    /// The emptied ingredient goes home.
    void tweenFun();
    /// The ingredient is used up.
    void incfun();
    /// The ingredient stays in the bowl while the next is poured.
    void handOver();

protected:
    void begin() override;
    virtual void allPoured() { finish(); }

private:
    bool lidded() const;
    void open_funcc();
    void open_funct();
    void start_level3();
    DragMember take_item();
    void bringSieveBack();
    void item27_shad();

    int lastItem_;
};

}  // namespace recipes
