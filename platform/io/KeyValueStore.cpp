#include "platform/io/KeyValueStore.h"

#include <charconv>
#include <tuple>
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

/// The length of an escape such as `\u00e9`.
constexpr std::size_t kEscapeLength = 6;

/// The code of the escape at the start of `text`, if it is one of a code.
std::optional<unsigned> escapedCode(std::string_view text) {
    constexpr std::size_t kDigitsFrom = 2;
    constexpr int kHex = 16;
    unsigned code = 0;
    if (text.size() < kEscapeLength || !text.starts_with("\\u")) return std::nullopt;
    const char* digits = text.data() + kDigitsFrom;
    const char* end = text.data() + kEscapeLength;
    const auto [stop, error] = std::from_chars(digits, end, code, kHex);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return code;
}

/// Where the quoted text that opens at `open` ends, and whether it escapes half of a UTF-16 pair without the other.
std::pair<std::size_t, bool> scanText(std::string_view json, std::size_t open) {
    constexpr std::pair<unsigned, unsigned> kFirstHalves{0xd800, 0xdbff};
    constexpr std::pair<unsigned, unsigned> kSecondHalves{0xdc00, 0xdfff};
    const auto isIn = [](std::optional<unsigned> code, std::pair<unsigned, unsigned> range) {
        return code && *code >= range.first && *code <= range.second;
    };
    bool isBroken = false;
    std::size_t at = open + 1;
    while (at < json.size() && json[at] != '"') {
        if (json[at] != '\\') {
            ++at;
        } else if (const auto code = escapedCode(json.substr(at)); isIn(code, kFirstHalves)) {
            const bool isPaired = isIn(escapedCode(json.substr(at + kEscapeLength)), kSecondHalves);
            isBroken |= !isPaired;
            at += isPaired ? 2 * kEscapeLength : kEscapeLength;
        } else {
            // Any other escape is a backslash and one character, or a code that stands alone.
            isBroken |= isIn(code, kSecondHalves);
            at += code ? kEscapeLength : 2;
        }
    }
    return {std::min(at + 1, json.size()), isBroken};
}

/// Whether a token is a number as JSON writes one.
bool isNumber(std::string_view token) {
    std::size_t at = token.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < token.size() && token[at] >= '0' && token[at] <= '9') ++at;
        return at - from;
    };
    const std::size_t whole = digits();
    if (whole == 0 || (whole > 1 && token[at - whole] == '0')) return false;
    if (at < token.size() && token[at] == '.' && (++at, digits() == 0)) return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == token.size();
}

bool isWholeNumber(std::string_view token) {
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    return error == std::errc{} && stop == token.data() + token.size();
}

/// A save holds whole numbers of 64 bits, flags and texts. Any other number, and a text that escapes half of a
/// UTF-16 pair, becomes null here, as the parser refuses some of them along with the whole file (half a pair, or a
/// number beyond a double).
std::string withOddScalarsAsNull(std::string_view json) {
    constexpr std::string_view kNumberCharacters = "+-.0123456789Ee";
    std::string mended;
    mended.reserve(json.size());
    for (std::size_t at = 0; at < json.size();) {
        std::size_t end = at + 1;
        bool isOdd = false;
        if (json[at] == '"') {
            std::tie(end, isOdd) = scanText(json, at);
        } else if (json[at] == '-' || (json[at] >= '0' && json[at] <= '9')) {
            end = std::min(json.find_first_not_of(kNumberCharacters, at), json.size());
            const std::string_view token = json.substr(at, end - at);
            isOdd = isNumber(token) && !isWholeNumber(token);
        }
        mended += isOdd ? std::string_view("null") : json.substr(at, end - at);
        at = end;
    }
    return mended;
}

/// A value of a kind that the game never writes reads as absent, and the rest of the profile is kept. Only a file
/// that is no object of values at all is damaged.
std::optional<KeyValueStore::Values> deserialize(std::string_view text) {
    const Json json = Json::parse(withOddScalarsAsNull(text));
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
            Log::warning("The save file's key " + std::string(key) +
                         " holds a value of a kind that the game never writes; it reads as absent");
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
