#pragma once

#include "recipes/Drag.h"
#include "recipes/Slides.h"

namespace recipes {

/// The end of "level24": the stacked cake gets piping, berries and the topper, which finishes the stage.
class CakeTop : public engine::Tracked {
public:
    /// Where the piping clip hands the cone back.
    static constexpr engine::Point coneLifted{893, 115.8};

    void bringCone();
    void cone_retrun();

private:
    DragMember cone_mc_take();
    void bringBerries();
    DragMember berry_mc_take();
    void bringTopper();
    DragMember sha_mc_take();
    /// Slides the objects in, then arms the member.
    void offer(const Slide& in, const DragMember& member);

    Drag drag;
};

}  // namespace recipes
