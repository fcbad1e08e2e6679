#pragma once

#include "recipes/Drag.h"
#include "recipes/Layout.h"

namespace recipes {

/// An ingredient or tool that is fetched before the cooking begins.
struct Good {
    engine::Symbol look;
    double width, height;
    /// The y at which it touches what it stands on.
    double foot;

    /// As large as fits, standing on the point.
    engine::Pose standing(engine::Point on, double maxWidth, double maxHeight) const;
    /// In the hand it is as large as on the counter.
    engine::Pose held() const;
};

struct Goods {
    Good flour, sugar, butter, eggs, milk, vanilla, colours, chocolate;
    Good salt, bakingPowder, icingSugar, creamCheese, sieve, mixer, sprinkles, oil;
};

const Goods& goods();

/// The frame of a silhouette whose set is not the one being fetched.
inline constexpr int silhouetteAway = 2;

/// The silhouette `obj<number>`, half seen, which stands on the point `on` of the counter.
engine::Placement& addSilhouette(Layout& stage, int number, const Good& good, engine::Point on);

void hintAtDoor(const std::string& door);
/// Shows the way from the object to the silhouette of this number.
void hintAtFetching(const std::string& object, int number);

/// What the members of both stages have in common: `carried` goes from its `kept` pose to silhouette
/// `number`.
DragMember fetchingMember(int number, const Good& good, const std::string& carried, const engine::Pose& kept,
                          std::function<void()> placed);

}  // namespace recipes
