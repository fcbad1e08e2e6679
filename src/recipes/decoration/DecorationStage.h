#pragma once

#include <set>

#include "recipes/KitchenStage.h"
#include "recipes/decoration/Decoration.h"

namespace recipes {

/// The last stage of either recipe: the cake is dressed, category by category, until Done is pressed.
class DecorationStage : public KitchenStage {
public:
    static constexpr double panelRaised = -600;

    explicit DecorationStage(Decoration decoration) : decoration_(std::move(decoration)) {}

private:
    void preset() override;
    void begin() override;

    void screennnn();
    void obj_select(int category);
    void retuns_fun();
    void select_items();
    void select_objjj(int item);
    void done_fun1();
    void visib11();
    void loaddd();

    const Category& shownCategory() const;
    int chosenItem() const;
    void markItem() const;
    /// Points at a category that has not been tried yet, or else at Done.
    void hintOnward() const;

    Decoration decoration_;
    int st = 1;
    std::set<int> tried_;
};

}  // namespace recipes
