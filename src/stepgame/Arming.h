#pragma once

#include <optional>

#include "engine/Timeline.h"
#include "stepgame/HintClip.h"
#include "stepgame/Looks.h"

// Each `arm...` places all that one interaction of a `StepScene` needs (item, shadow, target, fresh hints) on
// its frame alone, and adds the script that arms it. What happens on the following frames is the scene's.
// Points are on the stage.

namespace stepgame {

struct Drag {
    engine::Symbol look;
    engine::Point from;
    engine::Point to;
    Extent target;
    std::string item = "aa";
    /// The look is then `gensui2`, and the item an unseen area over it.
    bool follower = false;
    bool shadow = true;
    /// The frame from which the look already stands there.
    std::optional<int> since;
    /// The last frame on which the item stays after its turn.
    std::optional<int> until;
    Tip hints = Tip::TIP5;
};

struct Tap {
    /// `nothing()` for a tap on something that the scene shows anyway.
    engine::Symbol look;
    engine::Point at;
    /// The least area that takes the press.
    Extent area{130, 130};
    std::string item = "aa";
    bool shadow = true;
    std::optional<int> since;
    std::optional<int> until;
    Tip hints = Tip::TIP5;
};

/// A move, or a touch, on an unseen area, mostly with something in the hand.
struct Hover {
    /// Where the hint starts.
    engine::Point from;
    engine::Point to;
    Extent area;
    /// Becomes `gensui`.
    std::optional<engine::Symbol> held;
    Tip hints = Tip::TIP5;
};

struct Swipe {
    engine::Point from;
    engine::Point to;
    /// Of each waypoint; they should not overlap.
    Extent area{200, 140};
    std::string sound = "QIE";
};

struct Stir {
    engine::Point at;
    Extent area{440, 300};
    /// Becomes `gensui`; with two frames, it shows the second while it is over the area.
    std::optional<engine::Symbol> held;
    std::string sound = "JiaoBan";
};

void armDrag(engine::Timeline& t, int frame, const Drag& drag);
void armTap(engine::Timeline& t, int frame, const Tap& tap);
void armHover(engine::Timeline& t, int frame, const Hover& hover);
void armSwipe(engine::Timeline& t, int frame, const Swipe& swipe);
/// Each counted move is one frame, so what the scene shows from `first` to `last` follows the finger.
void armStir(engine::Timeline& t, int first, int last, const Stir& stir);
/// Stops there and shows the win overlay.
void winOn(engine::Timeline& t, int frame);

/// Without a count the sound lasts until `last`.
void soundBetween(engine::Timeline& t, const std::string& sound, int first, int last,
                  std::optional<int> count = {});

/// `tip` and the hidden `tip2`, an arrow on the target, for an interaction that a scene arms itself.
void addHints(engine::Timeline& t, int frame, const engine::Symbol& gesture, engine::Point target,
              Tip kind = Tip::TIP5);

/// The hint for a choice: the hand taps each place in turn, and so favours none.
engine::Symbol choiceHint(const std::vector<engine::Point>& places);

/// A `playedOnce` clip from `first`, whose place something else takes after `last`. When a quick child gets
/// there before it has ended, it plays on and melts away, so that nothing jumps.
void addMotion(engine::Timeline& t, const engine::Symbol& motion, int first, int last);

/// Takes over what was just carried without a jump. The child starts shifted so that the stage point `grip`
/// of it is under the pointer, and glides to its place. Its own keyframes no longer move it: put the motion
/// inside.
engine::Placement& fromHand(engine::Placement& placement, engine::Point grip);

}  // namespace stepgame
