#pragma once

#include "engine/Node.h"

namespace engine {

/// The top of the display tree, and the pointer on it.
class Stage final : public Node {
public:
    Stage();

    Point pointer() const { return pointer_; }
    bool pointerDown() const { return down_; }

    /// The object's origin jumps to the pointer and follows it. Any other drag ends.
    void startDrag(Node& node);
    void stopDrag() { carried_ = nullptr; }
    Node* carried() const;

    /// Where a press would go: the stage itself when nothing else takes it.
    Node& targetAt(Point point);
    bool wantsHandCursor() const;

    // Input from the window. A press or release at a new place is a move there first.
    void move(Point point);
    void press(Point point);
    void release(Point point);
    /// Brings the carried object along without counting as a move.
    void follow(Point point);
    /// Ends a press whose release will never come. It is no click.
    void abandonPress();

    /// Is told of each move, press and release before the game is, so that a tool can record them.
    std::function<void(std::string_view type, Point)> observer;

private:
    using Chain = std::vector<Weak<Node>>;

    void arriveAt(Point point);
    void hover();
    void bubble(std::string_view type, Node& target);

    Point pointer_{stageWidth / 2, stageHeight / 2};
    std::optional<Point> lastMove_;
    bool down_ = false;
    Weak<Node> carried_;
    Chain hovered_;
    Chain pressed_;
};

}  // namespace engine
