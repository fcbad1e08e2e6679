/*
 * Feeds random input to the game through the stage and the runtime. `prank` draws one action by
 * weight; most actions take a point from `aim` and pass through the small wrappers at the end,
 * which count the inputs. All chance comes from `roll`, so the order and number of rolls are part
 * of what a seed repeats. The finger and `away_` keep their state from one prank to the next.
 */
#include "Monkey.h"

#include <algorithm>

#include "Places.h"
#include "Sight.h"
#include "engine/Zone.h"

namespace game {

using namespace engine;

void Monkey::prank() {
    static constexpr std::pair<int, void (Monkey::*)()> pranksByPercent[]{
        {24, &Monkey::tap},          {8, &Monkey::hammer},        {8, &Monkey::pressAndHold},
        {22, &Monkey::drag},         {5, &Monkey::scribble},      {6, &Monkey::hover},
        {5, &Monkey::letGo},         {4, &Monkey::letGoOutside},  {3, &Monkey::pressKey},
        {3, &Monkey::leaveOrReturn}, {2, &Monkey::changeNetwork}, {10, &Monkey::dawdle},
    };
    // The shares add up to 100, so some prank is always chosen. A roll of 30 leaves 6 after `tap`
    // takes 24, then -2 after `hammer` takes 8, so `hammer` runs.
    int percent = roll(100);
    for (const auto& [share, chosen] : pranksByPercent) {
        if ((percent -= share) >= 0) continue;
        (this->*chosen)();
        return maybeTick();
    }
}

void Monkey::comeBack() {
    if (std::exchange(away_, false)) notify(events::activate);
}

void Monkey::tap() {
    press(aim());
    maybeTick();
    letGo();
}

/// Now and then a release gets lost.
void Monkey::hammer() {
    const Point point = aim();
    for (int presses = 2 + roll(3); presses > 0; --presses) {
        press(point);
        if (roll(4) > 0) letGo();
        maybeTick();
    }
}

void Monkey::pressAndHold() {
    press(aim());
}

void Monkey::drag() {
    // A finger left down by an earlier prank goes on with its stroke instead of pressing anew.
    if (!stage().pointerDown()) press(aim());
    hover();
    if (roll(4) > 0) letGo();
}

void Monkey::scribble() {
    const Rect patch = Rect::around(aim(), 200, 120);
    for (int moves = 4 + roll(12); moves > 0; --moves) {
        move(somewhereIn(patch));
        maybeTick();
    }
}

void Monkey::hover() {
    const Point from = stage().pointer();
    const Point to = aim();
    const int steps = 1 + roll(4);
    for (int step = 1; step <= steps; ++step) {
        // The last step has a share of exactly 1, so the stroke ends on `to`.
        move(between(from, to, static_cast<double>(step) / steps));
        maybeTick();
    }
}

void Monkey::letGo() {
    release(stage().pointer());
}

void Monkey::letGoOutside() {
    Point point;
    while (stageRect.contains(point)) point = somewhereIn(stageRect.grown(roll(2) ? 60 : 4000));
    release(point);
}

void Monkey::pressKey() {
    constexpr Key keys[]{Key::Back, Key::Menu, Key::Search, Key::Other};
    ++inputs_;
    player_.runtime().key(keys[roll(std::size(keys))]);
}

/// A system may say either of them twice.
void Monkey::leaveOrReturn() {
    if (roll(6) > 0) away_ = !away_;
    notify(away_ ? events::deactivate : events::activate);
    if (roll(2)) comeBack();
}

/// Without its addresses every request of the game fails.
void Monkey::changeNetwork() {
    // While the addresses are in place, one call in three puts them away in `otherSettings_`; once
    // they are there, the next call brings them back. The notice goes out either way.
    if (!otherSettings_.publisherUrl.empty() || roll(3) == 0) {
        platform::Settings& settings = player_.platform().settings;
        std::swap(settings.consentUrl, otherSettings_.consentUrl);
        std::swap(settings.publisherUrl, otherSettings_.publisherUrl);
    }
    notify(events::networkChange);
}

/// Replies arrive only here, so that they come late and yet at the same moment in every run.
void Monkey::dawdle() {
    player_.waitForReplies();
    const std::string here = place();
    // 19 times in 20 this waits 1 to 15 frames, otherwise 1 to 240, and it stops early when the
    // place changes.
    for (int frames = 1 + roll(roll(20) ? 15 : 240); frames > 0 && place() == here; --frames) player_.tick();
}

/// Mostly at what takes the pointer or a drop, or where a hint points.
Point Monkey::aim() {
    // 0 and 1 aim at hint hands, 2 to 8 at targets, and 9 anywhere. With something carried, 2 to 6
    // choose drop zones and 7 and 8 still choose what takes the pointer.
    const int kind = roll(10);
    std::vector<Rect> boxes;
    if (kind < 2) {
        for (const Hand& hand : hands()) boxes.push_back(Rect::around(hand.fingertip, 40, 40));
    } else if (kind < 9) {
        const bool toDrop = stage().carried() && kind < 7;
        lookAround([&](const Node& node) {
            const bool dropZone = !node.name.empty() && typeid(node) == typeid(Zone);
            if (toDrop ? dropZone : node.handCursor || listensToPointer(node))
                boxes.push_back(node.stageBox().intersected(stageRect));
        });
    }
    // Boxes wholly off the stage are empty after the intersection. If none remain the whole stage
    // serves, which also keeps `roll` from dividing by zero.
    std::erase_if(boxes, [](const Rect& box) { return box.empty(); });
    return somewhereIn(boxes.empty() ? stageRect : boxes[roll(boxes.size())]);
}

Point Monkey::somewhereIn(const Rect& box) {
    return {box.x + box.width * roll(1001) / 1000, box.y + box.height * roll(1001) / 1000};
}

void Monkey::move(Point point) {
    ++inputs_;
    stage().move(point);
}

void Monkey::press(Point point) {
    if (!spared.empty()) {
        // Paths are compared by prefix, so "root.lev" spares "root.lev1" as well. A spared press
        // is neither sent nor counted.
        const std::string target = stage().targetAt(point).path();
        if (std::ranges::any_of(spared, [&](const auto& path) { return target.starts_with(path); })) return;
    }
    ++inputs_;
    stage().press(point);
}

void Monkey::release(Point point) {
    ++inputs_;
    stage().release(point);
}

void Monkey::notify(std::string_view notice) {
    ++inputs_;
    player_.runtime().notify(notice);
}

void Monkey::maybeTick() {
    if (roll(2)) player_.tick();
}

}  // namespace game
