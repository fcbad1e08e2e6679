/*
 * Draws the pans, batter rings and cakes in their shapes. Shapes count from 1 in
 * `state().shape_var`, so table indices take one off, and `followShape` turns the same number into
 * a frame. Filled pans and marble cakes share `rings`, so that both show the colours in the same
 * order.
 */
#include "recipes/cakes/Cakes.h"

#include "recipes/Looks.h"
#include "recipes/Root.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int ringCount = colours::rings.size();

Art panPicture(Shape shape, const char* side) {
    constexpr std::array dyes{props::palette::pink, props::palette::blue, Color{0x4FCBB0}};
    return art("recipes/cakes/pan_" + nameOf(shape) + side, dyes.at(static_cast<std::size_t>(shape) - 1));
}

}  // namespace

std::string nameOf(Shape shape) {
    constexpr std::array names{"heart", "round", "flower"};
    return names.at(static_cast<std::size_t>(shape) - 1);
}

Shape chosenShape() {
    return static_cast<Shape>(state().shape_var);
}

// The last frames are the shapes: with 5 frames and 3 shapes the first 2 lead, and shape 3 stops
// at frame 5. The choice is read when frame 1 runs, not when the display is built.
void followShape(Timeline& display) {
    const int leadingFrames = display.frameCount() - static_cast<int>(shapes.size());
    display.script(1, [leadingFrames](Clip& self) { self.gotoAndStop(leadingFrames + state().shape_var); });
}

Symbol shapeDisplay(const ShapeLook& look, const DisplayKind& kind) {
    Timeline t(kind.type, kind.leadingFrames + static_cast<int>(shapes.size()));
    int frame = kind.leadingFrames;
    for (Shape shape : shapes) t.add(kind.child, onDemand([=] { return look(shape); })).frame(++frame);
    followShape(t);
    return t;
}

Art bakedLayer(Color colour) {
    return art("recipes/cakes/layer", colour);
}

// Place 0 is the outermost ring. With seven colours, colour 1 has place 0 in pan 1 but place 6 in
// any other, where `ring` scales it to 0.985 - 0.792 = 0.193.
int ringPlace(int pan, int colour) {
    return pan == 1 ? colour - 1 : ringCount - colour;
}

Symbol ring(Shape shape, int pan, int colour) {
    Timeline t("Ring");
    t.add(art("recipes/cakes/ring_" + nameOf(shape), colours::rings.at(colour - 1)))
        .scale(0.985 - 0.132 * ringPlace(pan, colour));
    return t;
}

// Sorted by place and not by colour, so that the larger rings come first and the smaller ones lie
// on them in either pan.
Symbol rings(Shape shape, int pan) {
    std::vector<Symbol> pools(ringCount, nothing());
    for (int colour = 1; colour <= ringCount; ++colour)
        pools[ringPlace(pan, colour)] = ring(shape, pan, colour);
    return group(std::move(pools));
}

Art panBack(Shape shape) {
    return panPicture(shape, "_back");
}

Art panFront(Shape shape) {
    return panPicture(shape, "_front");
}

// The batter goes between the two pictures of the pan, so that the front covers its near edge.
Symbol filledPan(Shape shape, int pan) {
    Timeline t("FilledPan");
    t.add(panBack(shape));
    t.add(rings(shape, pan)).pose(batterInPan);
    t.add(panFront(shape));
    return t;
}

Symbol marbleCake(Shape shape, int pan) {
    Timeline t("MarbleCake");
    t.add(art("recipes/cakes/marble_" + nameOf(shape)));
    t.add(rings(shape, pan)).at(0, -marbleCakeHeight / 2);
    t.add(art("recipes/cakes/crumb")).at(0, -marbleCakeHeight / 2);
    return t;
}

}  // namespace recipes
