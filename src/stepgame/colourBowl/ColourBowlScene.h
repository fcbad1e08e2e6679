#pragma once

#include "stepgame/StepScene.h"

namespace stepgame {

class ItemCursor;

/// One of three creams is chosen, and seven spoonfuls of it each get a fruit syrup.
class ColourBowlScene final : public StepScene {
public:
    ColourBowlScene();

    void distory() override;

private:
    static engine::Timeline timeline();
    static void armPick(engine::Timeline& t, int item);

    void offerBowls();
    void choose(engine::Event& event);

    void onlv2(int wanted);
    void onD(engine::Event& event);
    void onuuuu(engine::Event& event);
    void onGo();

    ItemCursor& cursor() const;

    /// The item that is wanted; 0 while no pick is armed.
    int curID = 0;
    engine::Weak<engine::Node> m_list;
};

}  // namespace stepgame
