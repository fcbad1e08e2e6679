/*
 * Eases the picture inside an object, found as the object's path plus `.look`, so both ends of a
 * drop need such a child.
 */
#include "recipes/Lifting.h"

#include "engine/Tweens.h"
#include "props/Sparkles.h"
#include "recipes/Root.h"

namespace recipes {

using namespace engine;

Timeline liftable(Symbol look, const Pose& kept) {
    Timeline t("Liftable");
    t.add("look", std::move(look)).pose(kept);
    return t;
}

void easeLook(const std::string& path, const Pose& pose, double seconds) {
    tween(root().child(path + ".look"), seconds, {pose.x, pose.y, pose.scaleX, pose.scaleY});
}

void settleInto(const std::string& place, const std::string& carried) {
    const Node& from = root().child(carried + ".look");
    Node& look = root().child(place + ".look");
    // Read before the look is moved, or the tween would end where it starts.
    const Pose rest = look.pose();
    props::burstSparkles(root(), look.toStage({}));
    // The two looks have different parents, so the point goes through stage coordinates.
    look.setPosition(look.parent()->fromStage(from.toStage({})));
    look.setScale(from.scaleX(), from.scaleY());
    tween(look, 0.25, {rest.x, rest.y, rest.scaleX, rest.scaleY}, Ease::Back);
}

}  // namespace recipes
