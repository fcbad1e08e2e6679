/*
 * Works out where a display object stands and what area it covers. The setters all end in setPose,
 * which stores the pose and marks the object as posed by code. Boxes and shape tests walk down
 * through the children, applying pose, crop and mask on the way, while stageMatrix and shown walk
 * up through the parents.
 */
#include "engine/Node.h"

#include <cmath>

#include "engine/Content.h"
#include "engine/private/TypeName.h"

namespace engine {

std::uint64_t Node::nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

std::string Node::type() const {
    return typeName(typeid(*this));
}

// A pose with a part that is not finite is dropped whole, and the old one stays.
void Node::setPose(const Pose& pose) {
    // One stray NaN would otherwise spread into every box and matrix above and below.
    if (!std::isfinite(pose.x + pose.y + pose.scaleX + pose.scaleY + pose.rotation + pose.alpha)) return;
    pose_ = pose;
    posedByCode_ = true;
}

void Node::setPosition(Point position) {
    setPose({position.x, position.y, pose_.scaleX, pose_.scaleY, pose_.rotation, pose_.alpha});
}

void Node::setX(double x) {
    setPosition({x, pose_.y});
}

void Node::setY(double y) {
    setPosition({pose_.x, y});
}

void Node::setScale(double scaleX, double scaleY) {
    setPose({pose_.x, pose_.y, scaleX, scaleY, pose_.rotation, pose_.alpha});
}

void Node::setRotation(double degrees) {
    // Brings the angle into the range from -180 to 180: 270 becomes -90 and 720 becomes 0.
    setPose({pose_.x, pose_.y, pose_.scaleX, pose_.scaleY, std::remainder(degrees, 360), pose_.alpha});
}

void Node::setAlpha(double alpha) {
    setPose({pose_.x, pose_.y, pose_.scaleX, pose_.scaleY, pose_.rotation, alpha});
}

void Node::setWidth(double width) {
    // localBox leaves out the object's own scale, so the quotient is the new scale itself: a box
    // 50 wide set to 100 gets scale 2. An empty box has nothing to scale from, and the call does
    // nothing.
    if (const Rect box = localBox(); !box.empty()) setScale(width / box.width, pose_.scaleY);
}

void Node::setHeight(double height) {
    if (const Rect box = localBox(); !box.empty()) setScale(pose_.scaleX, height / box.height);
}

Matrix Node::stageMatrix() const {
    return parent_ ? pose_.matrix().then(parent_->stageMatrix()) : pose_.matrix();
}

Rect Node::boxIn(const Node& space) const {
    // Goes out to the stage and back into the other space, so neither node needs to be an ancestor
    // of the other.
    return boxUnder(stageMatrix().then(space.stageMatrix().inverted()));
}

Rect Node::filledBox() const {
    return boxUnder({}, &Content::filled);
}

Rect Node::boxUnder(const Matrix& matrix) const {
    return boxUnder(matrix, &Content::extent);
}

Rect Node::boxUnder(const Matrix& matrix, ContentBox part) const {
    // A group starts with an empty box at its origin, which united replaces by the first child box
    // that has an area.
    Rect box = content() ? matrix.map((content()->*part)()) : Rect{matrix.tx, matrix.ty, 0, 0};
    for (const auto& child : children_)
        box = box.united(child->boxUnder(child->pose_.matrix().then(matrix), part));
    if (crop) box = box.intersected(matrix.map(*crop));
    if (mask) box = box.intersected(matrix.map(mask->box()));
    return box;
}

bool Node::admits(Point local) const {
    return (!crop || crop->contains(local)) && (!mask || mask->covers(local));
}

bool Node::covers(Point local) const {
    if (!admits(local)) return false;
    if (content() && content()->hasPaintAt(local)) return true;
    for (const auto& child : children_) {
        // The child's matrix leads from its space into ours, so its inverse takes the point the
        // other way.
        if (child->covers(child->pose_.matrix().inverted().map(local))) return true;
    }
    return false;
}

bool Node::shown() const {
    return onStage_ && visible && (!parent_ || parent_->shown());
}

}  // namespace engine
