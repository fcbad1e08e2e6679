#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace recipes {

enum class MissSound { None, AtRelease, OnArrival };

/// One way of carrying something to a target. Objects are named by their paths below the root.
struct DragMember {
    /// What is pressed.
    std::string taken;
    /// What is carried in its place; without one, `taken` itself is.
    std::string dummy;
    /// The drop zone, and what must meet it if that is not all of the carried clip.
    std::string zone;
    std::string probe;

    std::string takeSound;
    std::string dropSound;
    MissSound missSound = MissSound::None;

    /// Where the hint appears while the member is armed, and while it is held. None means no hint.
    std::optional<engine::Point> armedHint;
    std::optional<engine::Point> heldHint;
    std::string heldHand = "hand_mc";

    /// The frame that the carried clip shows from the take on; 0 leaves it alone.
    int carriedFrame = 0;
    /// Hidden from the take until the object is home again: its shadow, or what a dummy stands for.
    /// A list as for `objectsNamed`.
    std::string hiddenWhileAway;
    /// Half seen while the object is held, solid after the drop.
    std::string preview;
    double previewAfterMiss = 0;

    /// Without one, the object returns to where `taken` stood.
    std::optional<engine::Point> returnPoint;
    double returnSeconds = 0.4;

    /// A release away from the target does nothing: the object stays on the pointer.
    bool sticky = false;
    /// Everything stays armed, and the blocker is up while the object is away.
    bool blocksInput = false;
    bool raises = true;
    bool restoresDepth = true;

    /// Each runs after the template's own steps. `onMiss` is at the release, `onReturn` at the end of the
    /// glide that follows it.
    std::function<void()> onTake, onDrop, onMiss, onReturn;
};

/// The drag-and-drop template. A take disarms all members; a miss glides the object home and arms them again;
/// after a drop the stage decides what is armed next.
class Drag : public engine::Tracked {
public:
    /// Several members may be armed at a time.
    void arm(DragMember member);
    void disarm();
    /// Hangs the object on the pointer without a press.
    void attach(DragMember member);

    /// After a drop: shows the object at `from`, glides it home and restores what the take changed.
    void bringBack(engine::Point from, double seconds, std::function<void()> then);
    /// After a drop: restores what the take changed, and leaves the object hidden.
    void restore();

private:
    void take(const engine::Event& press);
    void hold();
    void release();
    void drop();
    void miss();
    void returned();
    void letGo();
    void showPreview(double alpha) const;

    std::vector<DragMember> armed_;
    std::vector<DragMember> resting_;
    DragMember held_;
    engine::Weak<engine::Node> dummy;
    double posx = 0;
    double posy = 0;
    int index_var = 0;
};

}  // namespace recipes
