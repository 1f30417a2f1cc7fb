/*
 * Runs particle systems from small property lists that the tests write, and checks them by their
 * particle count and their pixels. Time is counted in frames, 60 to a second.
 */
#include "platform/nodes/ParticleSystem.h"
#include "tests/platform/PixelTest.h"

namespace peach {
namespace {

class ParticleTest : public PixelTest {
protected:
    ParticleSystem* start(std::vector<std::pair<std::string, std::string>> entries) {
        // The picture is the square that PixelTest's constructor has written.
        entries.emplace_back("picture", "white.png");
        writeDictionary("sparks.plist", entries);
        return scene->addChildAt({100, 100}, make<ParticleSystem>("sparks.plist"));
    }
};

TEST_F(ParticleTest, AStoppedSystemLetsItsParticlesDieAndAResetStartsItAgain) {
    ParticleSystem* sparks = start({{"burst", "10"}, {"rate", "60"}, {"life", "1"}});
    // Stopped before its first frame, the system does not even give its burst.
    sparks->stop();
    frames(5);
    EXPECT_EQ(sparks->getParticleCount(), 0u);

    sparks->reset();
    frames(30);
    sparks->stop();
    frames(15);
    // Half a second at 60 a second adds 30 to the burst of 10. After 15 more frames the oldest is
    // 0.75 s old, so none has died.
    EXPECT_NEAR(sparks->getParticleCount(), 40, 1);
    frames(50);
    EXPECT_EQ(sparks->getParticleCount(), 0u);
}

TEST_F(ParticleTest, AParticleFliesAsItsFileSaysAndStaysBehindItsSystem) {
    ParticleSystem* sparks = start({{"burst", "1"},
                                    {"life", "2"},
                                    {"angle", "90"},
                                    {"speed", "100"},
                                    {"gravityY", "80"},
                                    {"startColor", "#ff0000"},
                                    {"endColor", "#0000ff"}});
    frames(1);
    // The particle was born in the first frame, at 100, 100, and must not be carried along.
    sparks->setPosition(300, 300);
    frames(59);

    // After one second, angle 90 has taken it 100 to the right, and gravity 80 / 2 = 40 up. Half
    // its life is over, so its colour is midway between red and blue.
    EXPECT_LT(areaUnlike(colors::kBlack).centre().distanceTo({200, 140}), 1);
    expectColors({{{200, 140}, {128, 0, 128}}});
}

TEST_F(ParticleTest, ABadFileIsLoggedAndEmitsNothing) {
    writeAsset("cut.plist", "<plist><dict><key>burst</key><inte");
    // Written without start(), which would add the picture whose absence is tested here.
    writeDictionary("bare.plist", {{"burst", "5"}});
    for (const auto name : {"absent.plist", "cut.plist", "bare.plist"}) {
        const ParticleSystem* sparks = scene->addChild(make<ParticleSystem>(name));
        frames(2);
        EXPECT_EQ(sparks->getParticleCount(), 0u);
        EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(name)));
    }
    EXPECT_EQ(areaUnlike(colors::kBlack), Rect{});
}

}  // namespace
}  // namespace peach
