/*
 * Checks the edge cases of rectangles, vectors and transforms on plain values.
 */
#include <gtest/gtest.h>

#include "platform/core/Geometry.h"

namespace peach {
namespace {

TEST(Geometry, RectanglesThatOnlyTouchIntersect) {
    const Rect box{{0, 0}, {10, 10}};
    EXPECT_TRUE(box.intersects(box.movedBy({10, 10})));
    EXPECT_FALSE(box.intersects(box.movedBy({10.01f, 0})));
}

TEST(Geometry, TheZeroVectorNormalisesToItself) {
    EXPECT_EQ(Vec2{}.normalized(), Vec2{});
}

TEST(Geometry, PlacingTurnsClockwiseAboutThePivotAndCanBeUndone) {
    const Transform placed = Transform::place({100, 200}, 90, {2, 2}, {5, 5});
    // The point lies 10 above the pivot; doubled and turned clockwise, that is 20 to the right of
    // {100, 200}.
    const Vec2 abovePivot = placed.apply(Vec2{5, 15});
    EXPECT_LT(abovePivot.distanceTo({120, 200}), 1e-3f);
    EXPECT_LT(placed.inverse().apply(abovePivot).distanceTo({5, 15}), 1e-3f);
}

}  // namespace
}  // namespace peach
