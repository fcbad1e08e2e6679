/*
 * Tests overlap by drawing both objects into a small bitmap of the area their stage boxes share,
 * then looking for pixels of the one colour that only their overlap produces. The found box is
 * turned back into stage units, and a width of 0 means no hit.
 */
#include "recipes/knife/HitTest.h"

#include "engine/Bitmap.h"

namespace recipes {

using namespace engine;

namespace {

constexpr ColorTransform allRed{.redOffset = 255, .greenOffset = -255, .blueOffset = -255};
constexpr ColorTransform allWhite{.redOffset = 255, .greenOffset = 255, .blueOffset = 255};
/// The difference of red and white, which only a pixel that both cover wholly comes to.
constexpr std::uint32_t cyan = 0xFF00FFFF;

}  // namespace

bool HitTest::complexHitTestObject(const Node& target1, const Node& target2, double accuracy) {
    return complexIntersectionRectangle(target1, target2, accuracy).width != 0;
}

Rect HitTest::complexIntersectionRectangle(const Node& target1, const Node& target2, double accuracy) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(accuracy > 0)) throw InvalidAccuracy();
    const Rect shared = intersectionRectangle(target1, target2);
    // Truncation drops slivers: a shared width of 0.9 at accuracy 1 becomes 0 pixels and counts as
    // no overlap.
    const int width = static_cast<int>(shared.width * accuracy);
    const int height = static_cast<int>(shared.height * accuracy);
    if (width < 1 || height < 1) return {};

    Bitmap bitmap(width, height, 0x000000);
    bitmap.draw(target1, {getDrawMatrix(target1, shared, accuracy), allRed, Blend::Normal, true});
    bitmap.draw(target2, {getDrawMatrix(target2, shared, accuracy), allWhite, Blend::Difference, true});
    const Rect both = bitmap.boundsOf(cyan);
    return {shared.x + both.x / accuracy, shared.y + both.y / accuracy, both.width / accuracy,
            both.height / accuracy};
}

Rect HitTest::intersectionRectangle(const Node& target1, const Node& target2) {
    if (!target1.onStage() || !target2.onStage() || !target1.boxMeets(target2)) return {};
    return target1.stageBox().intersected(target2.stageBox());
}

// The shift must precede the scaling: with the rectangle at x 100 and accuracy 2, stage x 103
// lands on pixel 6.
Matrix HitTest::getDrawMatrix(const Node& target, const Rect& hitRectangle, double accuracy) {
    return target.stageMatrix()
        .then({.tx = -hitRectangle.x, .ty = -hitRectangle.y})
        .then(Matrix::scaling(accuracy, accuracy));
}

}  // namespace recipes
