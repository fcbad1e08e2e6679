#pragma once

#include "shell/Presence.h"
#include "shell/SoundControl.h"

namespace shell {

/// One dialog with two faces: the question whether to leave, and the overlay that waits for a player who was
/// away. It watches the keys and the system's notices for the whole run, and is on the stage only while
/// shown.
class LeaveUi final : public engine::Clip, public std::enable_shared_from_this<LeaveUi> {
public:
    /// A size of 0 follows from the other one; without either it takes nine tenths of the stage's width.
    LeaveUi(SoundControl& sound, Presence& presence, int uiWidth = 0, int uiHeight = 0);

private:
    enum class Face { Resume, Leave };

    void addStage();
    void removeStage();
    void onDeactivate();
    void onActivate();
    void onExiting();
    void checkKeypress(engine::Event& event);
    void displayResumeUi();
    void displayLeaveUi() { display(Face::Leave); }
    void display(Face face);
    void resumeCallBack();
    void leave();
    void closewin();

    SoundControl& sound_;
    Presence& presence_;
    double widthRatio_ = 1;
    double heightRatio_ = 1;
};

}  // namespace shell
