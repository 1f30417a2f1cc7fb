/*
 * Supplies a device id and logs the other requests. The id comes from the object's own copy, else
 * from the first line of a file in the save folder, else from a random draw that is then saved.
 */
#include "platform/host/DesktopHost.h"

#include <algorithm>
#include <random>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/KeyValueStore.h"

namespace peach {
namespace {

constexpr std::string_view kDeviceIdFile = "device-id";
constexpr std::size_t kDeviceIdDigits = 15;

std::string makeDeviceId() {
    std::random_device entropy;
    // Draws `int` because the standard doesn't allow `char` as the type of this distribution.
    std::uniform_int_distribution<int> digit('0', '9');
    std::string id(kDeviceIdDigits, '0');
    std::ranges::generate(id, [&] { return static_cast<char>(digit(entropy)); });
    return id;
}

std::string deviceIdOf(const std::filesystem::path& saveFolder) {
    // With no folder there is nowhere to keep the id, so it lasts only as long as the caller holds
    // it.
    if (saveFolder.empty()) return makeDeviceId();

    const std::filesystem::path file = saveFolder / kDeviceIdFile;
    const std::string stored = readFile(file).value_or("");
    std::string id = stored.substr(0, stored.find('\n'));
    if (!id.empty()) return id;

    id = makeDeviceId();
    // A failed save is only logged: the new id still serves this run.
    if (const std::error_code error = writeFile(file, id + '\n')) {
        Log::warning("The device id cannot be saved in " + saveFolder.string() + ": " + error.message());
    }
    return id;
}

}  // namespace

std::optional<std::string> DesktopHost::getDeviceId() {
    if (deviceId.empty()) deviceId = deviceIdOf(KeyValueStore::getInstance().getFolder());
    return deviceId;
}

void DesktopHost::openMoreGames() {
    Log::debug("host: more games");
}

void DesktopHost::notifyExit() {
    Log::debug("host: exit");
}

}  // namespace peach
