/*
 * Builds the buttons from which one is picked, and arms and disarms them. A button is known by the
 * number that ends its name, read back with `numberOf` when it is pressed or marked. Choice tiles
 * and shape buttons alike keep their tile in a child `look` that holds `mark`, so `markChoice`
 * reaches both by one path. Listeners are tied to an owner, and disarming needs that same owner.
 */
#include "recipes/cakes/Choices.h"

#include "engine/Clip.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "props/Buttons.h"
#include "recipes/cakes/Flourishes.h"

namespace recipes {

using namespace engine;

namespace {

void growTo(Node& button, double scale) {
    tween(button, 0.5, {.scaleX = scale, .scaleY = scale});
}

void over_fun(const Event& event) {
    growTo(*event.currentTarget, 1.1);
}

void out_fun(const Event& event) {
    growTo(*event.currentTarget, 1);
}

std::vector<Node*> arrowsOf(const Node& panel) {
    return {&panel.child("left_mc"), &panel.child("right_mc")};
}

Symbol markableTile(Symbol picture, Color colour, double side) {
    Timeline t("Tile");
    t.add(props::choiceTile(std::move(picture), colour, side));
    t.add("mark", props::chosenMark(side)).hidden().passive();
    return t;
}

/// The hover grow takes a button away from its keyframes, so it comes and goes inside a clip of its own.
Symbol comingAndGoing(Symbol look, int wait, const ShapeOffer& offer) {
    // Frames count from the offer's `first`, which is frame 1 here. With first 10, rest 30 and
    // last 40, `waiting` is 21 and `gone` is 31.
    const int waiting = offer.rest - offer.first + 1;
    const int gone = offer.last - offer.first + 1;
    Timeline t("ShapeButton", gone);
    Placement& tile = t.add("look", std::move(look)).scale(0.01);
    // `wait` is 0, 2 or 4, so the shapes spring up one after another, and the third is full size
    // on frame `waiting`.
    tile.key(1 + wait).key(waiting - 4 + wait, Ease::Back).scale(1);
    tile.key(waiting + 1).key(gone, Ease::In).scale(0.01);
    return t;
}

}  // namespace

Symbol choiceButton(Symbol picture, Color colour, double side) {
    return popping(markableTile(std::move(picture), colour, side), 0.8);
}

std::vector<Node*> family(const Node& holder, std::string_view prefix) {
    std::vector<Node*> members;
    for (const auto& child : holder.children()) {
        // Building the name again from its number turns away longer ones: with the prefix `a`,
        // `a2` passes and `arm2` does not.
        if (child->name == numbered(prefix, numberOf(child->name))) members.push_back(child.get());
    }
    return members;
}

void armChoices(const std::vector<Node*>& buttons, Tracked& owner, const Choose& choose) {
    for (Node* button : buttons) {
        button->handCursor = true;
        button->on(events::press, owner, [choose, button] { choose(numberOf(button->name)); });
    }
}

void armOneChoice(const std::vector<Node*>& buttons, Tracked& owner, const Choose& choose) {
    // The list and `choose` are copied, since the press comes after this call has returned;
    // `owner` is a reference and must still exist then. `choose` runs before the disarming, which
    // would undo any arming of these buttons for the same owner inside it.
    armChoices(buttons, owner, [buttons, &owner, choose](int number) {
        markChoice(buttons, number);
        choose(number);
        disarmChoices(buttons, owner);
    });
}

// Hover listeners stay, so a disarmed button still grows under the pointer.
void disarmChoices(const std::vector<Node*>& buttons, const Tracked& owner) {
    for (Node* button : buttons) {
        button->handCursor = false;
        button->off(events::press, owner);
    }
}

void armHoverGrow(const std::vector<Node*>& buttons, Tracked& owner) {
    for (Node* button : buttons) {
        button->on(events::over, owner, [](const Event& event) { over_fun(event); });
        button->on(events::out, owner, [](const Event& event) { out_fun(event); });
    }
}

// A number that no button has hides all the marks.
void markChoice(const std::vector<Node*>& buttons, int number) {
    for (const Node* button : buttons) button->child("look.mark").visible = numberOf(button->name) == number;
}

void addShapeButtons(Timeline& t, const ShapeLook& look, const ShapeOffer& offer) {
    for (Shape shape : shapes) {
        const int number = static_cast<int>(shape);
        const Symbol tile = markableTile(look(shape), offer.colour, offer.side);
        t.add(numbered("s", number), comingAndGoing(tile, 2 * (number - 1), offer))
            .frames(offer.first, offer.last - 1)
            .at(offer.centre + Point{(number - 2) * offer.side * 1.14, 0})
            .inStep();
    }
}

Symbol pages(const std::vector<Symbol>& items, Color colour) {
    constexpr double rowWidth = 512;
    // The count should be even, as halving drops an odd one. Eight items give 4 a page, 512 / 4 =
    // 128 apart: `a6` is on frame 1 + 5 / 4 = 2, at x = 1.5 * 128 - 256 = -64.
    const int perPage = static_cast<int>(items.size()) / 2;
    Timeline t("Pages", 2);
    for (int item = 0; item < 2 * perPage; ++item) {
        t.add(numbered("a", item + 1), choiceButton(items[item], colour, 118))
            .frame(1 + item / perPage)
            .at((item % perPage + 0.5) * rowWidth / perPage - rowWidth / 2, panelDrop - 2);
    }
    t.stop(1);
    return t;
}

void addShelf(Timeline& panel, Color colour) {
    panel.add(art("recipes/decoration/shelf", colour)).at(0, panelDrop);
}

void addArrows(Timeline& panel) {
    panel.add("left_mc", props::roundButton(props::Icon::Left)).at(-312, panelDrop);
    panel.add("right_mc", props::roundButton(props::Icon::Right)).at(312, panelDrop);
}

void armArrows(Node& panel, const std::string& pagesName, Tracked& owner,
               const std::function<void()>& turned) {
    // With two pages either arrow means the other page, so the number is ignored. The panel is
    // held by reference and must outlive the listeners.
    armChoices(arrowsOf(panel), owner, [&panel, pagesName, turned](int) {
        Clip& shown = panel.clip(pagesName);
        shown.gotoAndStop(shown.currentFrame() == 1 ? 2 : 1);
        turned();
    });
}

void disarmArrows(const Node& panel, const Tracked& owner) {
    disarmChoices(arrowsOf(panel), owner);
}

Symbol doneButton() {
    return props::roundButton(props::Icon::Tick, props::palette::green, 130);
}

}  // namespace recipes
