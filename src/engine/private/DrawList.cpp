/*
 * Turns a tree of nodes into a flat list of what may touch an area, bottom first. `add` gives a
 * node an item of its own only if it has an effect, `addMembers` appends its content and then its
 * children through `add` again, and `addLeaf` drops content outside the area. Matrices and
 * opacities are combined on the way down, so a leaf carries its final ones.
 */
#include "engine/private/DrawList.h"

#include <cmath>

#include "engine/Picture.h"
#include "engine/private/Qt.h"

namespace engine {
namespace {

constexpr double faintest = 0.004;
/// Smoothing and snapping to pixels reach a little beyond a box.
constexpr double fringe = 2;

struct Flattener {
    bool solid;
    DrawList list;

    void add(const Node& node, const Matrix& matrix, double alpha, const QRect& area) {
        Look effect{matrix, 1, 0, node.crop, node.mask, node.colorTransform, node.glow};
        if (!effect.crop && !effect.needsLayer()) return addMembers(node, matrix, alpha, area);

        QRect open = area;
        if (node.crop) open = pixelsOf(matrix.map(*node.crop), open);
        if (node.mask) open = pixelsOf(matrix.map(node.mask->box()), open);
        const int reach = effect.glowRadius();
        const std::size_t first = list.size();
        // Groups get odd ids and leaves even ones, so a node with both an effect and content stays
        // distinct: serial 7 gives 15 and 14.
        list.push_back({node.serial() * 2 + 1, std::move(effect), nullptr, nullptr, {}});
        addMembers(node, matrix, alpha, open);

        // Looked up by index only now, since adding members may have moved the list's storage.
        DrawItem& group = list[first];
        // Counts nested members too, so adding `members + 1` to a group's index leads to the next
        // item beside it.
        group.members = list.size() - first - 1;
        if (group.members == 0) return list.pop_back();
        for (std::size_t i = first + 1; i < list.size(); ++i) group.bounds |= list[i].bounds;
        group.bounds = group.bounds.adjusted(-reach, -reach, reach, reach) & open;
    }

    void addLeaf(const Node& node, const Matrix& matrix, double alpha, const QRect& area) {
        const Content& content = *node.content();
        const QRect bounds = pixelsOf(matrix.map(content.extent()), area);
        if (bounds.isEmpty()) return;
        const auto* picture = dynamic_cast<const Picture*>(&node);
        list.push_back({node.serial() * 2,
                        {matrix, alpha, content.revision()},
                        &content,
                        picture ? &picture->art() : nullptr,
                        bounds});
    }

    void addMembers(const Node& node, const Matrix& matrix, double alpha, const QRect& area) {
        if (node.content() && (solid || node.content()->seen())) addLeaf(node, matrix, alpha, area);
        for (const auto& child : node.children()) {
            // Opacities multiply: 0.5 inside 0.5 gives 0.25. A child's value above 1 counts as 1.
            const double childAlpha = solid ? 1 : alpha * std::min(child->alpha(), 1.0);
            if (solid || (child->visible && childAlpha > faintest)) {
                add(*child, child->pose().matrix().then(matrix), childAlpha, area);
            }
        }
    }
};

}  // namespace

QRect pixelsOf(const Rect& box, const QRect& area) {
    if (box.empty()) return {};
    const Rect limit{double(area.x()), double(area.y()), double(area.width()), double(area.height())};
    // Cut down to the area while still in doubles, so that a huge box does not overflow whole
    // pixels.
    return toQt(box.grown(fringe).intersected(limit)).toAlignedRect() & area;
}

int Look::glowRadius() const {
    // The radius grows with the scale: 10 under a = 2, b = 0 gives 20 pixels.
    return glow ? static_cast<int>(std::clamp(glow->radius * std::hypot(matrix.a, matrix.b), 2.0, 200.0)) : 0;
}

DrawList flatten(const Node& root, const Matrix& matrix, const QRect& area, bool solid) {
    Flattener flattener{solid};
    flattener.add(root, matrix, 1, area);
    return std::move(flattener.list);
}

}  // namespace engine
