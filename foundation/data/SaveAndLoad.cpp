/*
 * Stores the player's profile as numbered keys in a key-value store and fills the gaps as it
 * opens. The constructor checks the first-run mark, writes a new player's values wherever a key
 * holds nothing, and logs a warning if an existing profile had to be mended. Later writes go
 * through `write`, which opens a `Batch`. The shared counter `openBatches` decides when the store
 * is flushed: as the outermost batch ends.
 */
#include "foundation/data/SaveAndLoad.h"

#include <algorithm>
#include <utility>

#include "foundation/data/Avatar.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Power.h"
#include "foundation/data/Tool.h"
#include "foundation/data/UserInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

using enum Enum_SaveName;

// The mark is stored under this text, while the profile's own keys are numbers turned into text,
// so the two can't collide.
constexpr std::string_view kFirstRunMarker = "isHaveSaveFileXml";

// The login year counts from 1900 as in `std::tm`, so year 100 with day 0 is 1 January 2000.
// `isNewDay` therefore takes a new player's first start on any later date as a new day.
constexpr std::pair<Enum_SaveName, int> kFirstNumbers[] = {
    {Copper, 1000},       {Gold, 0},           {Power, power::kFull}, {Avatar, avatars::kDefault},
    {FruitSlots, 2},      {FurthestCustom, 1}, {BestPvpScore, 0},     {Guide706, 0},
    {LastLoginYear, 100}, {LastLoginDay, 0},   {LoginDays, 0},
};

constexpr std::pair<Enum_SaveName, bool> kFirstFlags[] = {
    {Vip, false},     {IronFence, false}, {GiftBagBought, false}, {FirstRunMark, true},
    {Guide701, true}, {Guide702, true},   {Guide703, true},       {Guide704, true},
    {Guide705, true}, {Guide707, true},   {Guide708, true},       {Guide709, true},
    {Guide710, true}, {Guide711, true},   {Guide712, true},       {Guide713, false},
};

constexpr int kFirstAmmunition = 20;

std::string keyText(Enum_SaveName key) {
    return std::to_string(toInt(key));
}

std::string joined(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + key;
    return list;
}

/// The dictionary holds the first halves of nicknames from 0 and their second halves from 30.
std::string randomNickname() {
    constexpr int kChoices = 29;
    constexpr int kSecondHalves = 30;
    const auto half = [](int from) {
        return Tool::readXmlString("fonts/nickName.xml",
                                   Tool::formatString("nickName%d", from + randomScaled(kChoices)));
    };
    // The first half is drawn in a statement of its own because C++ doesn't fix the order in which
    // the operands of `+` are evaluated. In a single expression the two random draws could swap.
    const std::string first = half(0);
    return first + half(kSecondHalves);
}

}  // namespace

SaveAndLoad::Batch::Batch(SaveAndLoad& owner) : saves(owner) {
    ++saves.openBatches;
}

SaveAndLoad::Batch::~Batch() {
    // Batches may nest. An inner one takes the count from 2 back to 1 and leaves the flush to the
    // outer one, so a group of writes made by several methods reaches the disk together.
    if (--saves.openBatches == 0) saves.store.flush();
}

SaveAndLoad::SaveAndLoad() {
    // The mark has to be read before `writeFirstRunDefaults`, which sets it. On a very first start
    // there is neither a mark nor a profile, so neither warning appears.
    const bool isMarked = store.getBool(kFirstRunMarker);
    if (!isMarked && holdsProfile()) {
        Log::warning("The save file holds a profile, but its mark " + std::string(kFirstRunMarker) +
                     " is missing or damaged; the profile is kept, what it lacks is a new player's, and the mark is "
                     "mended");
    }
    // Even under its mark a profile may lack a value, which would leave the journey shut.
    const std::vector<std::string> filled = writeFirstRunDefaults();
    // Without the mark, filled keys are expected or already covered by the warning above, so they
    // are listed just for a marked profile.
    if (isMarked && !filled.empty()) {
        Log::warning("The save file lacks the keys " + joined(filled) + ", which take a new player's values");
    }
}

int SaveAndLoad::loadInt(Enum_SaveName key) const {
    return store.getInt(keyText(key));
}

std::int64_t SaveAndLoad::loadInt64(Enum_SaveName key) const {
    return store.getInt64(keyText(key));
}

bool SaveAndLoad::loadBool(Enum_SaveName key) const {
    return store.getBool(keyText(key));
}

std::string SaveAndLoad::loadString(Enum_SaveName key) const {
    return store.getString(keyText(key));
}

void SaveAndLoad::write(Enum_SaveName key, KeyValueStore::Value value) {
    // This batch makes a lone write flush as the method returns, after the value is set. Under a
    // caller's batch it merely raises the count for a moment.
    const Batch batch(*this);
    store.set(keyText(key), std::move(value));
}

bool SaveAndLoad::holds(Enum_SaveName key) const {
    // Asks for the key itself, because the loading methods return 0 or false both for a missing
    // key and for one that holds that value.
    return store.getValues().contains(keyText(key));
}

// One key is enough. It has to run before the defaults are written, or the answer would be true
// even for a new player.
bool SaveAndLoad::holdsProfile() const {
    const auto holdsFirst = [this](const auto& firstValue) { return holds(firstValue.first); };
    const auto holdsFruit = [this](Enum_FruitName fruit) {
        return holds(save_key::fruitCount(fruit)) || holds(save_key::fruitUnlocked(fruit)) ||
               holds(save_key::fruitLevel(fruit));
    };
    const auto holdsMonster = [this](Enum_MonsterName kind) { return holds(save_key::monsterSeen(kind)); };
    return holds(Nickname) || holds(FirstRunTime) || std::ranges::any_of(kFirstNumbers, holdsFirst) ||
           std::ranges::any_of(kFirstFlags, holdsFirst) ||
           std::ranges::any_of(save_key::kSavedMonsters, holdsMonster) ||
           std::ranges::any_of(save_key::kSavedFruits, holdsFruit);
}

void SaveAndLoad::fillIn(Enum_SaveName key, KeyValueStore::Value value, std::vector<std::string>& filled) {
    if (!holds(key)) put(key, std::move(value), filled);
}

void SaveAndLoad::put(Enum_SaveName key, KeyValueStore::Value value, std::vector<std::string>& filled) {
    const auto found = store.getValues().find(keyText(key));
    // A key that already holds this very value is neither written nor noted, so the warning lists
    // real changes.
    if (found != store.getValues().end() && found->second == value) return;
    store.set(keyText(key), std::move(value));
    filled.push_back(keyText(key));
}

std::vector<std::string> SaveAndLoad::writeFirstRunDefaults() {
    // The marker must never reach the disk without the defaults. A value that the file holds already is the
    // player's, so only the keys that hold nothing get a new player's.
    const Batch batch(*this);
    std::vector<std::string> filled;
    store.set(kFirstRunMarker, true);
    // Numbers are widened to 64 bits here just as `save` does, so a key keeps one type of value
    // whoever writes it.
    for (const auto& [key, number] : kFirstNumbers) fillIn(key, std::int64_t{number}, filled);
    for (const auto& [key, flag] : kFirstFlags) fillIn(key, flag, filled);
    for (const Enum_MonsterName kind : save_key::kSavedMonsters) fillIn(save_key::monsterSeen(kind), false, filled);
    writeFirstFruits(filled);
    // A name that reads blank is no name.
    if (!holds(Nickname) || nicknameOf(loadString(Nickname)).empty()) put(Nickname, randomNickname(), filled);
    fillIn(FirstRunTime, GetRandomGoods::getSystemSecond(), filled);
    return filled;
}

void SaveAndLoad::writeFirstFruits(std::vector<std::string>& filled) {
    for (const Enum_FruitName fruit : save_key::kSavedFruits) {
        fillIn(save_key::fruitCount(fruit), std::int64_t{kFirstAmmunition}, filled);
        // The peach is the one fruit that starts unlocked. The pineapple starts at the top level
        // but still locked, and the others start at level 0.
        fillIn(save_key::fruitUnlocked(fruit), fruit == Enum_FruitName::Peach, filled);
        fillIn(save_key::fruitLevel(fruit), std::int64_t{fruit == Enum_FruitName::Pineapple ? kMaxFruitLevel : 0},
               filled);
    }
}

}  // namespace peach
