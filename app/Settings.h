#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace peach {

/// What can be chosen about one run of the game.
struct Settings {
    std::filesystem::path saveDir = defaultSaveDir();
    std::filesystem::path assetDir = defaultAssetDir();
    std::string server;  ///< ADDRESS[:PORT]; without one the game plays offline
    std::string analyticsKey = defaultAnalyticsKey();

    /// `$XDG_DATA_HOME/peachguard`, or `~/.local/share/peachguard`; empty if no home folder is known.
    static std::filesystem::path defaultSaveDir();
    static std::filesystem::path defaultAssetDir();
    static std::string defaultAnalyticsKey();
};

/// Points the game at its assets, its save folder and its server. If one of them is unusable, the result says why, in
/// one line for the player.
[[nodiscard]] std::optional<std::string> applySettings(const Settings& settings);

}  // namespace peach
