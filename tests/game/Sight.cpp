/*
 * Finds what a player could see: the dialog in front, hint hands, and the arrow's target. The
 * searches go through `lookAround`, which keeps to the front dialog if there is one and else
 * covers the stage, so hints behind a dialog do not count.
 */
#include "Sight.h"

#include <cmath>

#include "engine/Picture.h"
#include "engine/Runtime.h"

namespace game {

using namespace engine;

namespace {

constexpr double faintest = 0.3;
/// The hand shrinks a little as it touches down.
constexpr double touchingScale = 0.901;

// Alpha multiplies on the way down: 0.5 inside 0.5 gives 0.25, below `faintest`, so that node and
// its whole subtree are skipped.
void walk(const Node& node, double alpha, const std::function<void(const Node&)>& visit) {
    alpha *= node.alpha();
    if (!node.visible || alpha < faintest) return;
    visit(node);
    for (const auto& child : node.children()) walk(*child, alpha, visit);
}

bool shows(const Node& node, std::string_view picture) {
    return typeid(node) == typeid(Picture) && static_cast<const Picture&>(node).art().path == picture &&
           stageRect.contains(node.toStage({}));
}

}  // namespace

const Node* frontDialog() {
    // What fades after an ad lets the pointer through, and still hides the game.
    const Node& top = *stage().children().back();
    if (top.tier() >= Tier::Dialog && top.visible && top.shapeContains(stageRect.centre())) return &top;

    // Climbs from whatever takes the pointer at the centre to the nearest ancestor of dialog tier;
    // the result is null when there is none.
    const Node* node = &stage().targetAt(stageRect.centre());
    while (node && node->tier() < Tier::Dialog) node = node->parent();
    return node;
}

void lookAround(const std::function<void(const Node&)>& visit) {
    const Node* dialog = frontDialog();
    walk(dialog ? *dialog : stage(), 1, visit);
}

std::vector<Hand> hands() {
    std::vector<Hand> seen;
    lookAround([&](const Node& node) {
        if (shows(node, "props/ui/hand"))
            seen.push_back({node.serial(), node.toStage({}), node.scaleY() < touchingScale});
    });
    return seen;
}

std::optional<Point> arrowTarget() {
    std::optional<Point> target;
    lookAround([&](const Node& node) {
        // The target is the origin of the arrow's parent, not of the picture. With several arrows
        // the last one visited wins.
        if (shows(node, "props/ui/arrow")) target = node.parent()->toStage({});
    });
    return target;
}

bool listensToPointer(const Node& node) {
    return node.listens(events::press) || node.listens(events::click) || node.listens(events::release) ||
           node.listens(events::move);
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace game
