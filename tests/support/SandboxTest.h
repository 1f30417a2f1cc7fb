#pragma once

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/KeyValueStore.h"
#include "tools/driver/TemporaryFolder.h"

namespace peach {

/// For what needs no screen: an empty save folder, an asset folder that the test fills itself, and the log as a list.
class SandboxTest : public testing::Test {
protected:
    SandboxTest() { restart(); }
    ~SandboxTest() override { destroySingletons(); }

    static KeyValueStore& store() { return KeyValueStore::getInstance(); }

    /// Forgets all that is not on the disk.
    void restart() {
        destroySingletons();
        Log::getInstance().setSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
        Assets::getInstance().setRoot(assetFolder.getPath());
        EXPECT_EQ(store().open(saveFolder.getPath()), std::nullopt);
    }

    void writeAsset(std::string_view name, std::string_view content) const {
        const std::filesystem::path file = assetFolder.getPath() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }

    void writeDictionary(std::string_view name, const std::vector<std::pair<std::string, std::string>>& texts) const {
        std::string entries;
        for (const auto& [key, text] : texts) entries += "<key>" + key + "</key><string>" + text + "</string>";
        writeAsset(name, "<plist><dict>" + entries + "</dict></plist>");
    }

    std::filesystem::path saveFile(std::string_view suffix = {}) const {
        return (saveFolder.getPath() / "save.json").concat(suffix);
    }

    TemporaryFolder assetFolder;
    TemporaryFolder saveFolder;
    std::vector<std::string> logged;
};

}  // namespace peach
