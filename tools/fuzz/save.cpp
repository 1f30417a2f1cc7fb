// The input as the save file: the profile is loaded, lives through a start and a purchase, and is saved again.

#include "foundation/data/GameDateManager.h"
#include "foundation/data/Power.h"
#include "platform/io/KeyValueStore.h"
#include "tools/fuzz/Fuzzer.h"

namespace peach {
namespace {

constexpr std::string_view kFolder = "save";
constexpr int kNow = 1'715'774'400;

S_UserInfo loadProfile() {
    expect(!KeyValueStore::getInstance().open(kFolder), "any save file lets the game start");
    return GameDateManager::getInstance().getUserInfo();
}

}  // namespace

void fuzz(std::string_view input) {
    startAfresh();
    std::filesystem::remove_all(kFolder);
    std::filesystem::create_directory(kFolder);
    plant(std::filesystem::path(kFolder) / "save.json", input);

    S_UserInfo user = loadProfile();
    power::regenerate(user, kNow);
    power::countdown(user, kNow);
    power::change(user, 1, kNow);
    for (const auto goods : enumRange(Enum_PropsName::SkyFire, Enum_PropsName::Gold)) user.credit(goods, 1000);
    GameDateManager::getInstance().setUserInfo(user);
    const KeyValueStore::Values saved = KeyValueStore::getInstance().getValues();

    startAfresh();
    loadProfile();
    expect(KeyValueStore::getInstance().getValues() == saved, "what was saved is what is loaded");
}

}  // namespace peach
