#pragma once

#include "engine/Clip.h"

namespace stepgame {

/// The tower on the party table, with a piece for each category of decoration. It fills the stage.
class CakeShow : public engine::Clip {
public:
    explicit CakeShow(double towerX);

    /// Sends the category's piece and its companions to the item's frame. A category may have none.
    void show(int category, int item);
    /// Shows what `DataVo` holds.
    void showStoredChoices();

protected:
    engine::Node& cake() const { return child("outMC.mc"); }
};

}  // namespace stepgame
