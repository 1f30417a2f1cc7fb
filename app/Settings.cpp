#include "app/Settings.h"

#include <cstdlib>

#include "foundation/net/ServerSettings.h"
#include "platform/io/Assets.h"
#include "platform/io/KeyValueStore.h"

namespace peach {
namespace {

/// The layout of the first screen. Every asset pack has it, and a folder without it would show only a black window.
constexpr std::string_view kPackMark = "FruitUI/loading.json";

std::string environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path Settings::defaultSaveDir() {
    std::filesystem::path data = environment("XDG_DATA_HOME");
    if (data.empty()) data = std::filesystem::path(environment("HOME")) / ".local/share";
    return data / "peachguard";
}

std::filesystem::path Settings::defaultAssetDir() {
    return PEACH_ASSET_DIR;
}

std::string Settings::defaultAnalyticsKey() {
    return environment("PEACH_ANALYTICS_KEY");
}

std::optional<std::string> applySettings(const Settings& settings) {
    const auto server = ServerAddress::parse(settings.server);
    if (!server && !settings.server.empty()) {
        return "the server \"" + settings.server + "\" is not an IPv4 address with an optional :PORT";
    }
    ServerSettings::getInstance().address = server;

    if (std::error_code error; !is_directory(settings.assetDir, error)) {
        return "there is no asset folder at " + settings.assetDir.string();
    }
    if (std::error_code error; !is_regular_file(settings.assetDir / kPackMark, error)) {
        return "the folder " + settings.assetDir.string() + " holds no asset pack";
    }
    Assets::getInstance().setRoot(settings.assetDir);

    return KeyValueStore::getInstance().open(settings.saveDir);
}

}  // namespace peach
