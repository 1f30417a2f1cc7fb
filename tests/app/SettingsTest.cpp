#include <fstream>

#include <gtest/gtest.h>

#include "app/Settings.h"
#include "tools/driver/TemporaryFolder.h"

namespace peach {
namespace {

namespace fs = std::filesystem;

class ApplySettings : public testing::Test {
protected:
    const TemporaryFolder scratch;
    Settings settings = [this] {
        Settings chosen;
        chosen.saveDir = scratch.getPath() / "save";
        return chosen;
    }();
};

TEST_F(ApplySettings, AFolderWithoutAnAssetPackEndsTheStartInOneLine) {
    const fs::path empty = scratch.getPath() / "empty";
    const fs::path unrelated = scratch.getPath() / "unrelated";
    fs::create_directories(empty);
    fs::create_directories(unrelated / "FruitUI");
    std::ofstream(unrelated / "FruitUI/notes.json") << "{}";

    for (const fs::path& folder : {empty, unrelated}) {
        settings.assetDir = folder;
        EXPECT_EQ(applySettings(settings), "the folder " + folder.string() + " holds no asset pack");
    }
    EXPECT_FALSE(fs::exists(settings.saveDir)) << "nothing is saved for a game that does not start";

    settings.assetDir = Settings::defaultAssetDir();
    EXPECT_EQ(applySettings(settings), std::nullopt);
}

}  // namespace
}  // namespace peach
