#include "platform/io/KeyValueStore.h"

#include <utility>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"

namespace peach {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCurrentFile = "save.json";
constexpr std::string_view kPreviousFile = "save.json.previous";
constexpr std::string_view kNextFile = "save.json.next";

bool isPresent(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::string serialize(const KeyValueStore::Values& values) {
    JsonWriter json(JsonWriter::Layout::Indented);
    json.beginObject();
    for (const auto& [key, value] : values) {
        json.key(key);
        std::visit([&](const auto& content) { json.value(content); }, value);
    }
    return json.endObject().text() + '\n';
}

std::optional<KeyValueStore::Values> deserialize(std::string_view text) {
    const Json json = Json::parse(text);
    if (!json.isObject()) return std::nullopt;

    KeyValueStore::Values values;
    for (const auto& [key, value] : json.members()) {
        if (value.isInt64()) {
            values.emplace(key, value.asInt64());
        } else if (value.isBool()) {
            values.emplace(key, value.asBool());
        } else if (value.isString()) {
            values.emplace(key, value.asString());
        } else {
            return std::nullopt;
        }
    }
    return values;
}

void setAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || isPresent(aside); ++number) {
        aside = file.string() + ".damaged-" + std::to_string(number);
    }
    std::error_code error;
    fs::rename(file, aside, error);
    Log::warning("The save file " + file.string() + " cannot be read" +
                 (error ? " or moved: " + error.message() : "; it is kept as " + aside.filename().string()));
}

std::optional<KeyValueStore::Values> readOrSetAside(const fs::path& file) {
    if (!isPresent(file)) return std::nullopt;

    std::optional<KeyValueStore::Values> values = deserialize(readFile(file).value_or(""));
    if (!values) setAside(file);
    return values;
}

}  // namespace

std::optional<std::string> KeyValueStore::open(const fs::path& saveFolder) {
    const auto unusable = [&](std::error_code reason) {
        return "The save folder " + saveFolder.string() + " cannot be used: " + reason.message();
    };
    std::error_code error;
    fs::create_directories(saveFolder, error);
    if (error) return unusable(error);

    FileDescriptor claim(::open(saveFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!claim) return unusable(lastSystemError());
    if (::flock(claim.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return unusable(lastSystemError());
        return "Another copy of the game is using the save folder " + saveFolder.string();
    }

    folder = saveFolder;
    claimedFolder = std::move(claim);
    load();
    return std::nullopt;
}

void KeyValueStore::load() {
    std::optional<Values> stored = readOrSetAside(folder / kCurrentFile);
    changed = false;
    if (!stored) {
        stored = readOrSetAside(folder / kPreviousFile);
        changed = stored.has_value();
        if (changed) Log::warning("The last good copy takes the place of the save file");
    }
    values = std::move(stored).value_or(Values{});
    flush();
}

int KeyValueStore::getInt(std::string_view key) const {
    const std::int64_t number = getInt64(key);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

void KeyValueStore::set(std::string_view key, Value value) {
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

bool KeyValueStore::flush() {
    if (!changed || !claimedFolder) return true;

    const std::error_code error = replaceFile();
    // A battle saves at every shot: the log and the listener hear of it once for as long as the disk stays full.
    const bool beginsToFail = error && !failing;
    changed = failing = static_cast<bool>(error);
    if (beginsToFail) {
        Log::warning("The game cannot be saved in " + folder.string() + ": " + error.message());
        if (failureListener) failureListener(error);
    }
    return !error;
}

std::error_code KeyValueStore::replaceFile() const {
    std::error_code error = writeFile(folder / kNextFile, serialize(values));
    // The old state becomes the last good copy, where `load` also finds it after a kill between the two renames.
    if (!error && isPresent(folder / kCurrentFile)) fs::rename(folder / kCurrentFile, folder / kPreviousFile, error);
    if (!error) fs::rename(folder / kNextFile, folder / kCurrentFile, error);
    if (!error && ::fsync(claimedFolder.get()) != 0) error = lastSystemError();
    return error;
}

}  // namespace peach
