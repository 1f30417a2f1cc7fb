#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"

namespace peach {

/// The folder of the game's pictures, sounds, layouts, texts and tables. An asset is named by its path inside it.
class Assets final : public Singleton<Assets> {
public:
    void setRoot(std::filesystem::path folder) { root = std::move(folder); }

    std::filesystem::path fullPath(std::string_view name) const { return root / name; }
    bool exists(std::string_view name) const;

    /// The whole file. One that cannot be read is logged as missing.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::filesystem::path root;
};

}  // namespace peach
