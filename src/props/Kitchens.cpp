/*
 * Names a kitchen's backdrops by joining its prefix and the view, as in marble_room.
 */
#include "props/Kitchens.h"

#include <array>

namespace props {
namespace {

engine::Art backdrop(Kitchen kitchen, const std::string& view) {
    // The order must match the enum Kitchen, whose value is the index; at() throws for a kitchen
    // without a prefix.
    constexpr std::array names{"layer_", "marble_", "pancake_"};
    return engine::art("props/kitchens/" + (names.at(static_cast<std::size_t>(kitchen)) + view));
}

}  // namespace

engine::Art kitchenCounter(Kitchen kitchen) {
    return backdrop(kitchen, "counter");
}

engine::Art kitchenRoom(Kitchen kitchen) {
    return backdrop(kitchen, "room");
}

engine::Art partyTable(Kitchen kitchen) {
    return backdrop(kitchen, "party");
}

}  // namespace props
