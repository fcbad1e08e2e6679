#pragma once

#include "stepgame/StepScene.h"
#include "stepgame/lists/ItemCursor.h"

namespace stepgame {

/// The pancakes are stacked, and each is spread with the filling of its colour.
class ColourRubScene final : public StepScene {
public:
    ColourRubScene();

    void distory() override;

private:
    static engine::Timeline timeline();

    void setUp();
    void onlv2(int wanted);
    void onD(engine::Event& event);
    void onMove(engine::Event& event);
    void showHint();
    void finish();
    ItemCursor& cursor() const { return child<ItemCursor>("gensui"); }

    int curID = 0;
    engine::Weak<engine::Node> m_list;
    engine::TimerId hintAfterPause_ = 0;
};

}  // namespace stepgame
