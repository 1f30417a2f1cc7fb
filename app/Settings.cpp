#include "app/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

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

/// The home folder in the user's account entry, or an empty path if the entry names none.
std::filesystem::path accountHome() {
    constexpr std::size_t kLargestEntry = 1 << 20;
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < kLargestEntry) {
        buffer.resize(buffer.size() * 2);
    }
    return found && found->pw_dir ? found->pw_dir : "";
}

std::filesystem::path homeFolder() {
    const std::filesystem::path home = environment("HOME");
    return home.empty() ? accountHome() : home;
}

}  // namespace

std::filesystem::path Settings::defaultSaveDir() {
    // The desktop's conventions ignore a data folder that is not absolute, as if it were not set.
    std::filesystem::path data = environment("XDG_DATA_HOME");
    if (!data.is_absolute()) {
        const std::filesystem::path home = homeFolder();
        if (home.empty()) return {};
        data = home / ".local/share";
    }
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

    if (settings.saveDir.empty()) return "the save folder is an empty path";
    return KeyValueStore::getInstance().open(settings.saveDir);
}

}  // namespace peach
