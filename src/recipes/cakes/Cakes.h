#pragma once

#include <array>

#include "engine/Timeline.h"

namespace recipes {

/// Numbered like `shape_var`.
enum class Shape { Heart = 1, Round, Flower };
inline constexpr std::array shapes{Shape::Heart, Shape::Round, Shape::Flower};

/// "heart", "round" or "flower", as in the names of pictures and pans.
std::string nameOf(Shape shape);

Shape chosenShape();

using ShapeLook = std::function<engine::Symbol(Shape)>;

/// Makes a clip that ends with a frame for each shape go to the chosen shape's by itself.
void followShape(engine::Timeline& display);

struct DisplayKind {
    std::string type = "ShapeDisplay";
    /// The name of the child that is the shape's look.
    std::string child = {};
    /// Empty frames before the first shape's.
    int leadingFrames = 0;
};

/// Such a clip, with each shape's look on its frame.
engine::Symbol shapeDisplay(const ShapeLook& look, const DisplayKind& kind = {});

/// One of recipe A's layers, 330 wide and 42 thick, with its origin in its middle.
engine::Art bakedLayer(engine::Color colour);

// Recipe B's pans and cakes are numbered 1 and 2. The second has its rings in the opposite order.

/// A ring's place in its pan, from 0 at the edge to 6 in the middle. Colours count from 1.
int ringPlace(int pan, int colour);
/// The pool that one colour makes, as it lies among the others.
engine::Symbol ring(Shape shape, int pan, int colour);
/// All seven, 380 wide.
engine::Symbol rings(Shape shape, int pan);

/// A pan is 310 wide. Its origin is the middle of its rim, and it stands `panFoot` below that.
inline constexpr double panFoot = 84;
engine::Art panBack(Shape shape);
engine::Art panFront(Shape shape);
/// How `rings` lie between the two.
inline constexpr engine::Pose batterInPan{0, 1, 0.71, 0.71};
engine::Symbol filledPan(Shape shape, int pan);

/// Out of its pan: 380 wide, with its origin in its middle. At a scale of 0.73 it is as wide as its pan.
inline constexpr double marbleCakeHeight = 84;
engine::Symbol marbleCake(Shape shape, int pan);

}  // namespace recipes
