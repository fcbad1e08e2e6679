#pragma once

#include "stepgame/StepScene.h"

namespace stepgame {

/// Four squares of chocolate are weighed, melted, poured and smoothed into a sheet.
class CountedDropsScene final : public StepScene {
public:
    CountedDropsScene();

private:
    static engine::Timeline timeline();
    void armCountedDrops();
    void callBack1();
    void pointAtNextSquare();

    int cur = 0;
    int tot = 0;
};

}  // namespace stepgame
