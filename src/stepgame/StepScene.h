#pragma once

#include "engine/Clip.h"
#include "engine/Timers.h"

namespace stepgame {

/// The few points in which one scene's kit differs from another's.
struct SceneSettings {
    enum class HintsStop { Always, WithoutCallback, Never };

    /// The hints that start again from their beginning at an arming.
    std::vector<std::string> dragRestarts;
    std::vector<std::string> tapRestarts;
    /// Whether arming a drag sends the item to its frame 2.
    bool readyLook = true;
    std::string dropSound = "Tan";
    /// Whether a drop sends the target to its frame 2.
    bool dropFillsTarget = false;
    bool dropFadesTip = true;
    HintsStop hintsStopOnDrop = HintsStop::Always;
    /// The hints that are shown while an item waits and hidden while it is dragged.
    std::vector<std::string> grabHints{"tip"};
    /// What `distory` silences.
    std::vector<std::string> sounds;
};

/// The clean-up list that most scenes share.
inline std::vector<std::string> sixSounds() {
    return {"Pen", "Xiao", "Tan", "Kule", "Paixia", "win2"};
}

/// A timeline whose scripts arm one interaction at a time. Arming stops it, and success plays it on.
/// Children are looked up by name at each call; Arming.h places them.
class StepScene : public engine::Clip {
public:
    using DropTest = std::function<void(engine::Point)>;

    StepScene(engine::Timeline timeline, SceneSettings settings);

    /// A drag of the item, or of its follower, that succeeds on a tick with the pointer in the target's
    /// shape. `done` is called instead of playing on; the latest arming's holds for all armed items.
    void onOneTargetDownUp(const std::string& item, const std::string& follower = {},
                           const std::string& target = "hit", DropTest dropTest = {},
                           std::function<void()> done = {});
    /// A press on the button or, with `hover`, any move over it.
    void onGoToTimeline(const std::string& button, bool hover = false);
    /// A pass over `aa` and then over `hit`.
    void moveObj(const std::string& sound = "QIE");
    void removeMoveObj();
    /// A stir over `g`, which steps the scene until a script calls `removelv3333`.
    void lv33(int firstFrame, int lastFrame, const std::string& sound = {});
    void removelv3333();

    /// Stops, and has the container show the win overlay.
    void showWin();
    virtual void distory();

protected:
    /// Makes `gensui` follow the pointer; null where the scene has none.
    engine::Node* carryCursor();
    /// `tip2` while something is in the hand, and otherwise `tip`.
    void showCarrying(bool carrying);
    /// The same, and the item's shadow while it waits.
    void setTipShadow(const std::string& item, bool waiting);
    void setShown(std::string_view childName, bool shown);

    /// The number in the name of the item pressed last: 3 for `a3`.
    int curItem = 0;

private:
    /// Kept with each armed item, so that several can wait at once.
    struct ArmedItem {
        /// Its target.
        std::string hitnames;
        /// Its follower; empty for none.
        std::string gensuiNNNN;
    };

    void ond2(engine::Node& item, const ArmedItem& armed);
    void onE();
    void onHitFunction(engine::Point pointer);
    void onu2();
    void endDrag();
    void afterDrop();

    void onPlay1(engine::Event& event);
    void onMoveTT(engine::Event& event);
    void onCheck();
    void lv3333();
    void onMT(engine::Event& event);
    void onRUN();
    void stopStirring();

    void swingCursor();
    void restart(const std::vector<std::string>& hints);
    void stopHintsAndPlay();

    SceneSettings settings_;

    engine::Weak<engine::Node> curMC;
    engine::Weak<engine::Node> gensuiMC;
    double gensuiX = 0;
    double gensuiY = 0;
    int Index = 0;
    double rottt = 0;
    /// The dragged item, and its target.
    std::string gensuiName2;
    std::string curName;
    std::function<void()> callBack;
    DropTest callHitFun;

    std::string curSound;
    /// The waypoints of a swipe that are still to be passed.
    std::vector<std::string> tipArr;
    int ini_line = 0;
    int tot_line = 0;
    engine::TimerId pauseAfterStir_ = 0;
};

}  // namespace stepgame
