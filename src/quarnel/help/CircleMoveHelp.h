#pragma once

#include "quarnel/help/PressGesture.h"

namespace quarnel::help {

/// Rubs a clip forward: one frame for each pressed move in the box of its child `aa`, which may lead the way.
class CircleMoveHelp final : public PressGesture {
public:
    void setHandsName(std::string name) { m_handsName = std::move(name); }

    void setData(engine::Clip& circle, engine::Callback endFun = {}) {
        circle.gotoAndStop(1);
        arm(circle, std::move(endFun));
    }

private:
    void moved(engine::Event& move) override {
        if (!m_mc->child("aa").stageBox().contains(move.position)) return;
        m_mc->nextFrame();
        if (m_mc->currentFrame() == m_mc->totalFrames()) finishHandler();
    }
};

}  // namespace quarnel::help
