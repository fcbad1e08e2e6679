/*
 * Supplies what the sharing stages have in common: the dotted batter, the resting clip with its
 * drop zone, and the bowls' order.
 */
#include "recipes/sharing/Portions.h"

namespace recipes {

using namespace engine;

props::Contents Portion::dotted() const {
    return plain().with({props::puddle(contents.colour, {0.18, -0.1}, 1.15),
                         props::puddle(contents.colour, {-0.5, 0.2}, 0.5)});
}

Timeline Portion::clip(std::string type, int frames, const props::Bowl& story) const {
    Timeline t(std::move(type), frames);
    t.add(vessel.shadow());
    story.addTo(t);
    t.add("hit", zone(120, 64));
    t.stop(1);
    return t;
}

int portionCount(Recipe recipe) {
    return static_cast<int>(stackingOrder(recipe).size());
}

// The count is the size of this list, 6 or 7, so each number from 1 up must appear exactly once.
std::vector<int> stackingOrder(Recipe recipe) {
    return recipe == Recipe::A ? std::vector{3, 2, 1, 6, 5, 4} : std::vector{7, 6, 5, 4, 3, 2, 1};
}

}  // namespace recipes
