/*
 * Puts an empty scene on the stage and gives tests the means to step it, touch it and read a
 * colour from it. One step is one frame, and `heard` is left for the tests to fill.
 */
#pragma once

#include <memory>

#include "platform/scene/Stage.h"
#include "platform/shell/Offscreen.h"
#include "tests/support/SandboxTest.h"

namespace peach {

/// An empty scene on the stage, with assets that the test makes itself.
class StagedTest : public SandboxTest {
protected:
    StagedTest() { stage.run(scene); }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) stage.step();
    }

    void touch(TouchPhase phase, Vec2 point) {
        stage.touch(phase, point);
        // The frame lets the widgets act on the touch before the next one comes.
        stage.step();
    }

    /// A square of one colour, 20 design pixels wide.
    void writeSquare(std::string_view name, Color color) const {
        constexpr int kSide = 20 * kPixelDensity;
        ASSERT_TRUE(Bitmap(kSide, kSide, {color.r, color.g, color.b, kOpaque}).savePng(assetFolder.getPath() / name));
    }

    Color colorAt(Vec2 point) {
        // Opened at the first question, so that tests which ask for no colour need no renderer.
        if (!offscreen) offscreen = Offscreen::open({.rasterizer = Offscreen::Rasterizer::Software});
        const Bitmap pixels = offscreen->capture();
        return pixels.at(static_cast<int>(point.x), pixels.getHeight() - 1 - static_cast<int>(point.y)).color();
    }

    Stage& stage = Stage::getInstance();
    Scene* scene = make<Scene>();
    std::vector<std::string> heard;

private:
    std::unique_ptr<Offscreen> offscreen;
};

}  // namespace peach
