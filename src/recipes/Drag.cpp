/*
 * Carries an object from a press to a drop zone, one held member at a time. arm puts press
 * listeners on the named objects; take copies the pressed member into held_, and hold, which
 * attach enters directly, hangs the object on the pointer. A release leads to drop, which hides
 * the object and hands over to onDrop, or to miss, whose glide ends in returned. held_, posx, posy
 * and index_var keep their values after the release, because the way home and restore still need
 * them.
 */
#include "recipes/Drag.h"

#include <algorithm>
#include <utility>

#include "engine/Runtime.h"
#include "recipes/HintHand.h"
#include "recipes/Root.h"
#include "recipes/Slides.h"

namespace recipes {

using namespace engine;

namespace {

void play(const std::string& sound) {
    if (!sound.empty()) host().playsound(sound);
}

/// By value, because a step may start the next drag and so replace the member that it came from.
void perform(std::function<void()> step) {
    if (step) step();
}

}  // namespace

void Drag::arm(DragMember member) {
    Node& taken = root().child(member.taken);
    taken.handCursor = true;
    taken.on(events::press, *this, &Drag::take);
    if (member.armedHint) hand().carry(*member.armedHint, taken, root().child(member.zone));
    // A member armed again replaces its earlier entry, so take finds just one for each object.
    std::erase_if(armed_, [&](const DragMember& other) { return other.taken == member.taken; });
    armed_.push_back(std::move(member));
}

void Drag::disarm() {
    for (const DragMember& member : std::exchange(armed_, {})) {
        // Objects that are no longer below the root are skipped, so disarming also works after a
        // change of stage.
        if (Node* taken = root().find(member.taken)) {
            taken->handCursor = false;
            taken->off(events::press, *this);
        }
    }
}

void Drag::attach(DragMember member) {
    held_ = std::move(member);
    resting_.clear();
    hold();
}

void Drag::take(const Event& press) {
    held_ = *std::ranges::find(armed_, press.currentTarget,
                               [](const DragMember& member) { return root().find(member.taken); });
    play(held_.takeSound);
    if (held_.blocksInput) {
        // These members stay armed behind the blocker, so returned has none to arm again.
        resting_.clear();
        blockInput(true);
    } else {
        // Copied before disarm empties the list; returned arms this copy after a miss.
        resting_ = armed_;
        disarm();
    }
    // Taken from the pressed object, since hold may go on to carry a dummy that stands elsewhere.
    const Point home = press.currentTarget->toStage({});
    posx = home.x;
    posy = home.y;
    hold();
}

void Drag::hold() {
    hand().hide();
    if (held_.heldHint) root().child<HintHand>(held_.heldHand).tap(*held_.heldHint, root().child(held_.zone));
    if (held_.returnPoint) {
        posx = held_.returnPoint->x;
        posy = held_.returnPoint->y;
    }
    const std::string& carried = held_.dummy.empty() ? held_.taken : held_.dummy;
    dummy = &root().child(carried);
    dummy->visible = true;
    if (held_.carriedFrame) root().clip(carried).gotoAndStop(held_.carriedFrame);
    // Noted before raise changes it, so that restore can put the object back at its depth.
    index_var = dummy->depth();
    setVisible(held_.hiddenWhileAway, false);
    showPreview(0.5);
    stage().startDrag(*dummy);
    if (held_.raises) dummy->raise();
    stage().on(events::release, *this, &Drag::release);
    perform(held_.onTake);
}

void Drag::release() {
    // A probe lets a single part decide the hit. After a sticky miss the release listener stays,
    // so the next release is tested again.
    const Node& probe = held_.probe.empty() ? *dummy : root().child(held_.probe);
    if (root().child(held_.zone).boxMeets(probe)) {
        drop();
    } else if (!held_.sticky) {
        miss();
    }
}

void Drag::drop() {
    letGo();
    dummy->visible = false;
    if (held_.blocksInput) blockInput(false);
    showPreview(1);
    play(held_.dropSound);
    // Comes last, as the step may attach another member and overwrite held_.
    perform(held_.onDrop);
}

void Drag::miss() {
    letGo();
    showPreview(held_.previewAfterMiss);
    if (held_.missSound == MissSound::AtRelease) play("click1");
    tween(*dummy, held_.returnSeconds, {.x = posx, .y = posy}).then(*this, &Drag::returned);
    perform(held_.onMiss);
}

void Drag::returned() {
    if (held_.missSound == MissSound::OnArrival) play("click1");
    if (held_.blocksInput) blockInput(false);
    restore();
    // Arming anew also brings back the armed hint, which hold had hidden.
    for (DragMember& member : std::exchange(resting_, {})) arm(std::move(member));
    perform(held_.onReturn);
}

// Works from the held_, posx and posy of the finished drag, so it has to be called before another
// take or attach replaces them.
void Drag::bringBack(Point from, double seconds, std::function<void()> then) {
    dummy->setPosition(from);
    dummy->visible = true;
    tween(*dummy, seconds, {.x = posx, .y = posy}).then(*this, [this, then] {
        restore();
        perform(then);
    });
}

void Drag::restore() {
    setVisible(held_.hiddenWhileAway, true);
    // A dummy is seen only while it is carried.
    if (!held_.dummy.empty()) dummy->visible = false;
    if (held_.raises && held_.restoresDepth) dummy->setDepth(index_var);
}

void Drag::letGo() {
    stage().stopDrag();
    stage().off(events::release, *this);
    root().child<HintHand>(held_.heldHand).hide();
}

void Drag::showPreview(double alpha) const {
    if (!held_.preview.empty()) root().child(held_.preview).setAlpha(alpha);
}

}  // namespace recipes
