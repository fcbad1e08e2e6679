#pragma once

#include "engine/Clip.h"

namespace quarnel::help {

/// What the cut and the rub share: moves count only while a press lasts that began after the arming, and not
/// on a dialog.
class PressGesture : public engine::Tracked {
protected:
    /// Waits for the clip to be on the stage. The hand, a sibling of the clip, then follows the pointer.
    void arm(engine::Clip& clip, engine::Callback endFun);
    /// Stops listening, lets go of the hand and calls `endFun`, or else plays the clip's parent on.
    void finishHandler();

    virtual void moved(engine::Event& move) = 0;
    virtual void released() {}

    engine::Weak<engine::Clip> m_mc;
    std::string m_handsName;

private:
    void listen();
    void onPress(engine::Event& press);
    void onRelease();
    void ignoreMoves();

    engine::Callback m_endFun;
    engine::Weak<engine::Node> m_handsMC;
};

}  // namespace quarnel::help
