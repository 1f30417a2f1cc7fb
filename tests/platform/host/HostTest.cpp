/*
 * Checks that the desktop host keeps its device id across restarts for as long as the save folder
 * lasts, and that analytics calls become log lines.
 */
#include "platform/host/Analytics.h"
#include "platform/host/Host.h"
#include "tests/support/SandboxTest.h"

namespace peach {
namespace {

using Desktop = SandboxTest;

TEST_F(Desktop, TheDeviceIdIsMadeOncePerSaveFolder) {
    const auto id = Host::getInstance().getDeviceId();
    restart();
    EXPECT_EQ(Host::getInstance().getDeviceId(), id);

    // The id is stored in this folder, so the next start has to make another.
    std::filesystem::remove_all(saveFolder.getPath());
    restart();
    EXPECT_NE(Host::getInstance().getDeviceId(), id);
}

TEST_F(Desktop, AnalyticsGoToTheLogWithoutTheApplicationKey) {
    Analytics::getInstance().start("secret", "0id");
    Analytics::getInstance().service();
    Analytics::getInstance().failLevel("12");
    EXPECT_THAT(logged, testing::ElementsAre("analytics: start 0id", "analytics: failLevel 12"));
}

}  // namespace
}  // namespace peach
