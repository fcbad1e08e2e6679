#pragma once

#include <set>

#include "engine/Tweens.h"
#include "stepgame/StepScene.h"

namespace stepgame {

class ItemCursor;
class SteadyHint;

namespace slotFill {
class StationRow;
}

/// The batter is ladled into seven cups, coloured, and cooked on seven hot plates.
class SlotFillScene final : public StepScene {
public:
    SlotFillScene();

    void distory() override;

private:
    static engine::Timeline timeline();

    void init1();
    void onDown(engine::Event& event);
    void init2();
    void onDlist2(engine::Event& event);
    void init3();
    void onHitD(engine::Event& event);
    void onDlist4(engine::Event& event);
    void watchStations();
    void yowin();
    void sec_fun() { showWin(); }

    void armSlots(const char* group, void (SlotFillScene::*onMove)(engine::Event&));
    /// Closes the lock and sets the slot to work; false if it or the lock refuses.
    bool occupy(engine::Node& slot);

    void openList();
    void onDlist(engine::Event& event);
    void update1();
    void placeHeldItem();
    engine::Tween& closeList();

    void guide();
    void guideToCup();
    void guideFromList(const char* dishes);

    SteadyHint& hand() const;
    ItemCursor& cursor() const;
    slotFill::StationRow& stations() const;

    /// The lock that lets one slot work at a time.
    bool isPlay = false;
    int cur = 0;
    /// The items placed in this phase.
    std::set<int> enemyList;
    /// The item on the cursor, or 0. It is a number because a page change replaces the list's children.
    int temobj = 0;
    int total_click = 0;
};

}  // namespace stepgame
