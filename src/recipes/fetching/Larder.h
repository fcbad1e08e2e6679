#pragma once

#include "recipes/fetching/Goods.h"

namespace recipes {

// Where recipe B's fifteen things are kept.

inline constexpr int larderItems = 15;
inline constexpr int firstSetItems = 8;

enum CompartmentFrame { compartmentShut = 1, compartmentOpen = 6 };

struct Compartment {
    /// Below the root.
    std::string path;
    std::vector<int> items;
    engine::Point at;
    /// Its door's picture.
    std::string door;
    engine::Color dye;

    bool inFridge() const { return path.starts_with("fridge"); }
};

const std::vector<Compartment>& compartments();
/// Null for the two things that lie loose.
const Compartment* compartmentOf(int item);

struct LarderItem {
    Good Goods::*which;
    /// Its dummy's return point.
    engine::Point place;
    /// Where it stands in the larder, and its silhouette on the counter.
    engine::Point kept, wanted;

    const Good& good() const { return goods().*which; }
    /// Seen from `place`.
    engine::Pose keptPose() const;
};

const LarderItem& larderItem(int item);
/// The path of the clip that is pressed to take it.
std::string pathOfItem(int item);

}  // namespace recipes
