/*
 * Tests which save folder is the default and how applySettings answers a bad asset or save folder.
 * ScopedVariable changes the environment for one case at a time and restores it. The ApplySettings
 * fixture starts each test with a save folder inside a temporary one.
 */
#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "app/Settings.h"
#include "tools/driver/TemporaryFolder.h"

namespace peach {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable, or unsets it for nullopt, and puts it back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name(name) {
        // The old value is copied before set runs, because setenv may invalidate the pointer that
        // getenv gave. For an unset variable usual stays empty, and the destructor unsets it
        // again.
        if (const char* before = std::getenv(name)) usual = before;
        set(value);
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { set(usual); }

private:
    void set(const std::optional<std::string>& value) { value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name); }

    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name;
    std::optional<std::string> usual;
};

TEST(SaveFolder, FollowsTheDesktopsConventionsForDataFolders) {
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr) << "the test needs an account entry for its user";
    const fs::path account = entry->pw_dir;
    struct Case {
        std::optional<std::string> dataHome, home;
        fs::path folder;
    };
    // An unset, empty or relative XDG_DATA_HOME gives way to .local/share under HOME, and an unset
    // or empty HOME to the directory of the account entry.
    const Case cases[] = {
        {"/data", "/home/wukong", "/data/peachguard"},
        {std::nullopt, "/home/wukong", "/home/wukong/.local/share/peachguard"},
        {"", "/home/wukong", "/home/wukong/.local/share/peachguard"},
        {"relative/data", "/home/wukong", "/home/wukong/.local/share/peachguard"},
        {std::nullopt, std::nullopt, account / ".local/share/peachguard"},
        {"relative/data", "", account / ".local/share/peachguard"},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        const ScopedVariable data("XDG_DATA_HOME", dataHome);
        const ScopedVariable user("HOME", home);
        EXPECT_EQ(Settings::defaultSaveDir(), folder)
            << dataHome.value_or("(unset)") << ", " << home.value_or("(unset)");
    }
}

class ApplySettings : public testing::Test {
protected:
    // Must stay above settings, whose initializer reads its path.
    const TemporaryFolder scratch;
    Settings settings = [this] {
        Settings chosen;
        chosen.saveDir = scratch.getPath() / "save";
        return chosen;
    }();
};

TEST_F(ApplySettings, AFolderWithoutAnAssetPackEndsTheStartInOneLine) {
    // One folder is empty and the other has a FruitUI folder with a stray file in it, so the
    // folder's name alone must not pass for a pack.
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

    // Only the asset folder changes here, so the refusals above were due to it; nullopt means that
    // there is no error to report.
    settings.assetDir = Settings::defaultAssetDir();
    EXPECT_EQ(applySettings(settings), std::nullopt);
}

TEST_F(ApplySettings, AnEmptySaveFolderIsRefusedForWhatItIs) {
    settings.saveDir.clear();
    EXPECT_EQ(applySettings(settings), "the save folder is an empty path");
}

}  // namespace
}  // namespace peach
