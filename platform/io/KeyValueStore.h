#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "platform/core/Singleton.h"
#include "platform/io/FileDescriptor.h"

namespace peach {

/// What the game remembers between runs: integers, flags and texts by key, in one readable file of the save folder.
/// Until a folder is opened the values live in memory only.
class KeyValueStore final : public Singleton<KeyValueStore> {
public:
    /// Whole numbers are kept in 64 bits, so that a time in seconds never wraps.
    using Value = std::variant<std::int64_t, bool, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    using FailureListener = std::function<void(std::error_code reason)>;

    /// Gives values whose flush failed a last chance, with nobody left to tell.
    ~KeyValueStore() {
        failureListener = nullptr;
        flush();
    }

    /// Claims the folder, creating it if need be, and loads its values. A damaged file is set aside and the last good
    /// copy takes its place. When the folder is unusable or another copy of the game has it, returns a line for the
    /// player that says so.
    [[nodiscard]] std::optional<std::string> open(const std::filesystem::path& saveFolder);

    const std::filesystem::path& getFolder() const { return folder; }
    const Values& getValues() const { return values; }

    // A key that is absent, or holds another type, reads as 0, false or the empty text. A number that does not fit an
    // `int` is of another type for `getInt`.
    int getInt(std::string_view key) const;
    std::int64_t getInt64(std::string_view key) const { return get<std::int64_t>(key); }
    bool getBool(std::string_view key) const { return get<bool>(key); }
    std::string getString(std::string_view key) const { return get<std::string>(key); }

    void set(std::string_view key, Value value);

    /// Puts all changes on the disk together, so that a kill at any moment leaves the old state or the new one. It
    /// costs nothing when there are none. A failure is logged, and the changes wait for the next flush.
    bool flush();

    /// The listener hears why as soon as saving begins to fail: once, and again only after a flush has succeeded since.
    void onFailureBegins(FailureListener listener) { failureListener = std::move(listener); }

private:
    template <class Type>
    Type get(std::string_view key) const {
        const auto found = values.find(key);
        const Type* value = found != values.end() ? std::get_if<Type>(&found->second) : nullptr;
        return value ? *value : Type{};
    }

    void load();
    std::error_code replaceFile() const;

    std::filesystem::path folder;
    /// Holds the lock, which the system drops when the process ends in any way.
    FileDescriptor claimedFolder;
    Values values;
    bool changed = false;
    bool failing = false;
    FailureListener failureListener;
};

}  // namespace peach
