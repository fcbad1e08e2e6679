#pragma once

#include "recipes/cakes/Cakes.h"

namespace recipes {

// Buttons from which the child picks one. Each is known by the number that ends its name.

using Choose = std::function<void(int number)>;

engine::Symbol choiceButton(engine::Symbol picture, engine::Color colour, double side);

/// The children of `holder` that are named by the prefix and a number.
std::vector<engine::Node*> family(const engine::Node& holder, std::string_view prefix);

void armChoices(const std::vector<engine::Node*>& buttons, engine::Tracked& owner, const Choose& choose);
/// The first press disarms them all, and marks the one that was pressed.
void armOneChoice(const std::vector<engine::Node*>& buttons, engine::Tracked& owner, const Choose& choose);
void disarmChoices(const std::vector<engine::Node*>& buttons, const engine::Tracked& owner);
/// They grow under the pointer and shrink when it leaves.
void armHoverGrow(const std::vector<engine::Node*>& buttons, engine::Tracked& owner);
/// Frames the button of this number, and no other.
void markChoice(const std::vector<engine::Node*>& buttons, int number);

/// The frames on which the three shape buttons come, wait and go.
struct ShapeOffer {
    int first, rest, last;
    engine::Point centre;
    double side;
    engine::Color colour;
};

/// Adds `s1` to `s3` in a row.
void addShapeButtons(engine::Timeline& t, const ShapeLook& look, const ShapeOffer& offer);

/// A panel hangs this far below its origin, which keeps its arrows clear of the buttons in the top corner.
inline constexpr double panelDrop = 62;

/// A clip of two pages that share the items between them as the buttons `a1` and up.
engine::Symbol pages(const std::vector<engine::Symbol>& items, engine::Color colour);
/// Adds the board that the pages lie on.
void addShelf(engine::Timeline& panel, engine::Color colour);
/// Adds `left_mc` and `right_mc`.
void addArrows(engine::Timeline& panel);
/// Either arrow turns the panel's child `pagesName` to its other page.
void armArrows(engine::Node& panel, const std::string& pagesName, engine::Tracked& owner,
               const std::function<void()>& turned);
void disarmArrows(const engine::Node& panel, const engine::Tracked& owner);

engine::Symbol doneButton();

}  // namespace recipes
