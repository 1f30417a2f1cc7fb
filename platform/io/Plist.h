#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace peach {

/// A flat property-list dictionary of strings, numbers and flags.
class Plist {
public:
    /// The dictionary in an asset file. A file that is missing or malformed is logged.
    static std::optional<Plist> load(std::string_view asset);

    bool contains(std::string_view key) const { return values.contains(key); }

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

private:
    /// Every value as its text; flags are "true" and "false".
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace peach
