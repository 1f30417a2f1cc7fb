/*
 * Stands between the game and its save file: one cached profile and one cached tutorial state are
 * loaded field by field, handed out as copies, and written back where a returned copy differs.
 * Tables of keys and member pointers drive both directions, so a field is loaded and saved under
 * the same key. The profile is read on the first call of profile(), and the larger setters hold a
 * Batch around the smaller ones that they call. Level definitions come from the JSON tables and
 * are joined to the saved stars and scores.
 */
#include "foundation/data/GameDateManager.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/ReadJson.h"
#include "foundation/data/SaveAndLoad.h"
#include "foundation/data/StatTables.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

using Key = Enum_SaveName;

/// A field of a record and the key that it is saved under.
template <class Record>
struct SavedField {
    Key key;
    // The four pointer types let one table mix number, flag and text fields; std::visit recovers
    // the type and so picks the matching load or update. A field of another type needs a load
    // overload too.
    std::variant<int Record::*, std::int64_t Record::*, bool Record::*, std::string Record::*> member;
};

// setUserBaseInfo leaves these alone, so a change to copper or power is kept only if
// setMoneyAndProps or setUserInfo is given it.
constexpr SavedField<S_UserInfo> kMoneyFields[] = {
    {Key::Copper, &S_UserInfo::copper},       {Key::Gold, &S_UserInfo::gold},
    {Key::Power, &S_UserInfo::power},         {Key::PowerTime, &S_UserInfo::powerTime},
    {Key::IronFence, &S_UserInfo::ironFence},
};

// FurthestCustom is not in the list because it is clamped on loading and capped on saving, which
// loadProfile and setUserBaseInfo do by hand.
constexpr SavedField<S_UserInfo> kBaseFields[] = {
    {Key::FruitSlots, &S_UserInfo::fruitSlots},
    {Key::Vip, &S_UserInfo::vip},
    {Key::GiftBagBought, &S_UserInfo::giftBagBought},
    {Key::Nickname, &S_UserInfo::nickname},
    {Key::Avatar, &S_UserInfo::avatar},
    {Key::TitleIndex, &S_UserInfo::titleIndex},
    {Key::BestPvpScore, &S_UserInfo::bestPvpScore},
    {Key::RewardedWeek, &S_UserInfo::rewardedWeek},
    {Key::RankTipShown, &S_UserInfo::rankTipShown},
    {Key::LoginDays, &S_UserInfo::loginDays},
    {Key::LastLoginDay, &S_UserInfo::lastLoginDay},
    {Key::LastLoginYear, &S_UserInfo::lastLoginYear},
    {Key::FreeSilverShake, &S_UserInfo::freeSilverShake},
    {Key::FreeGoldShake, &S_UserInfo::freeGoldShake},
    {Key::FreeTrialTimes, &S_UserInfo::freeTrialTimes},
    {Key::TrialPrice, &S_UserInfo::trialPrice},
};

/// The flags that every copy of the profile takes afresh from the save file.
constexpr SavedField<S_UserInfo> kFreshFields[] = {
    {Key::Vip, &S_UserInfo::vip},
    {Key::IronFence, &S_UserInfo::ironFence},
    {Key::GiftBagBought, &S_UserInfo::giftBagBought},
    {Key::RankTipShown, &S_UserInfo::rankTipShown},
    {Key::FreeSilverShake, &S_UserInfo::freeSilverShake},
    {Key::FreeGoldShake, &S_UserInfo::freeGoldShake},
};

// step, kind and launchFlag have no key, so they last only as long as the cache and start from
// their defaults.
constexpr SavedField<S_GuideInfo> kGuideFields[] = {
    {Key::Guide701, &S_GuideInfo::flag701}, {Key::Guide702, &S_GuideInfo::flag702},
    {Key::Guide703, &S_GuideInfo::flag703}, {Key::Guide704, &S_GuideInfo::flag704},
    {Key::Guide705, &S_GuideInfo::flag705}, {Key::Guide706, &S_GuideInfo::value706},
    {Key::Guide707, &S_GuideInfo::flag707}, {Key::Guide708, &S_GuideInfo::flag708},
    {Key::Guide709, &S_GuideInfo::flag709}, {Key::Guide710, &S_GuideInfo::flag710},
    {Key::Guide711, &S_GuideInfo::flag711}, {Key::Guide712, &S_GuideInfo::flag712},
    {Key::Guide713, &S_GuideInfo::flag713},
};

/// The total scores of `special_level::kAll`.
constexpr std::array kSpecialLevelScores{3000, 5000, 10000, 20000, 30000};

SaveAndLoad& saves() {
    return SaveAndLoad::getInstance();
}

void load(Key key, int& value) {
    value = saves().loadInt(key);
}

void load(Key key, std::int64_t& value) {
    value = saves().loadInt64(key);
}

void load(Key key, bool& value) {
    value = saves().loadBool(key);
}

void load(Key key, std::string& value) {
    value = saves().loadString(key);
}

/// Caches and saves a value if it is new.
template <class Value>
void update(Key key, Value& cached, const Value& value) {
    // Callers hand back whole records, so this test is what keeps untouched fields from being
    // written. It relies on the cache matching the save.
    if (cached == value) return;
    cached = value;
    if constexpr (std::is_same_v<Value, bool>) {
        saves().saveBool(key, value);
    } else {
        saves().save(key, value);
    }
}

// Record is deduced from the second argument alone, and a table made for another record does not
// compile.
template <class Record>
void loadFields(const auto& fields, Record& record) {
    for (const SavedField<Record>& field : fields) {
        std::visit([&](auto member) { load(field.key, record.*member); }, field.member);
    }
}

// `record` must be a copy and not the cache itself, or each field would equal itself and nothing
// would be saved.
template <class Record>
void updateFields(const auto& fields, Record& cached, const Record& record) {
    for (const SavedField<Record>& field : fields) {
        std::visit([&](auto member) { update(field.key, cached.*member, record.*member); }, field.member);
    }
}

// Counts, for each bonus, the levels that grant it and hold all three stars: two such levels with
// Attack and a third at two stars give Attack 2. The counts start at 0, so a bonus has an entry
// even when no level has earned it.
std::map<Enum_Bonuses, float> countBonuses(const std::map<int, S_CustomInfo>& customs) {
    std::map<Enum_Bonuses, float> counts;
    for (const Enum_Bonuses bonus : enumRange(Enum_Bonuses::None, Enum_Bonuses::Recovery)) counts[bonus] = 0;
    for (const S_CustomInfo& custom : std::views::values(customs)) {
        const Enum_Bonuses bonus = custom.customDate->bonus;
        if (custom.stars == kMaxStars && bonus != Enum_Bonuses::None) ++counts[bonus];
    }
    return counts;
}

}  // namespace

// Of the save file, only the tutorial is read here; the profile waits for the first call of
// profile().
GameDateManager::GameDateManager()
    : monsterTalks(ReadJson::getInstance().readMonsterTalk()),
      survivalModes(ReadJson::getInstance().readSurvivalMode()),
      survivalSummons(ReadJson::getInstance().readSurvivalSummon()),
      formations(ReadJson::getInstance().readFormation()) {
    // Before the save file is first touched, which draws a new player's nickname.
    seedRandom(GetRandomGoods::getSystemSecond() * 1000);
    initGuideInfo();
}

// The reference stays good, since the cache is filled once and nothing here empties it.
S_UserInfo& GameDateManager::profile() {
    if (!userCache) loadProfile();
    return *userCache;
}

// The order matters. The cache exists before anything is read into it, and the base fields come
// before the fruits, because getFruitDate takes the VIP flag from the cache to set the prices.
// Were the fruits first, their prices would not follow the saved flag.
void GameDateManager::loadProfile() {
    S_UserInfo& user = userCache.emplace();
    loadFields(kMoneyFields, user);
    loadFields(kBaseFields, user);
    // What the save holds is held to what the game can show, as what the server restores is.
    load(Key::FurthestCustom, user.furthestCustom);
    // A saved 0 becomes level 1 and a saved 90 becomes level 75.
    user.furthestCustom = std::clamp(user.furthestCustom, 1, kLevelCount);
    user.avatar = avatars::validated(user.avatar);
    // The nickname goes to the server; an older build let it take any bytes at all. One that reads blank was given a
    // new player's name as the save was opened.
    if (std::string name = nicknameOf(user.nickname); name != user.nickname) {
        user.nickname = std::move(name);
        saves().save(Key::Nickname, user.nickname);
    }

    for (const auto kind : save_key::kSavedMonsters) load(save_key::monsterSeen(kind), user.seenMonsters[kind]);
    for (const auto fruit : save_key::kSavedFruits) user.fruits.emplace(fruit, getFruitInfo(fruit));
    for (const auto prop : kBattleProps) user.props.emplace(prop, getPropsInfo(prop));
    // The bonuses are counted from these entries, so the levels must be in place first.
    for (int level = 1; level <= kLevelCount; ++level) user.customs.emplace(level, getCustomsInfo(level));
    user.bonuses = countBonuses(user.customs);
}

// The caller gets a copy, so a change to it counts only once a setter takes it back.
S_UserInfo GameDateManager::getUserInfo() {
    loadFields(kFreshFields, profile());
    return profile();
}

// The base fields go first: they bring the VIP flag into the cache, and setAllFruitInfo then
// prices the ammunition by it.
void GameDateManager::setUserInfo(const S_UserInfo& user) {
    const SaveAndLoad::Batch batch;
    setUserBaseInfo(user);
    setMoneyAndProps(user);
    setAllFruitInfo(user.fruits);
}

void GameDateManager::setUserBaseInfo(const S_UserInfo& user) {
    const SaveAndLoad::Batch batch;
    S_UserInfo& cached = profile();
    updateFields(kBaseFields, cached, user);
    // A level up to 51 is taken as given, even a lower one than before. Beyond that, 60 with 45
    // cached is kept as 51, and 52 with 51 cached changes nothing.
    if (user.furthestCustom <= kFurthestSavedCustom) {
        update(Key::FurthestCustom, cached.furthestCustom, user.furthestCustom);
    } else if (cached.furthestCustom < kFurthestSavedCustom) {
        // Progress from beyond the kept levels that was never kept, as a restore brings, keeps what can be kept.
        update(Key::FurthestCustom, cached.furthestCustom, kFurthestSavedCustom);
    }
    // A kind that the cache lacks is entered with its default value first, so it is saved only if
    // it differs from that.
    for (const auto& [kind, seen] : user.seenMonsters) {
        update(save_key::monsterSeen(kind), cached.seenMonsters[kind], seen);
    }
    // The levels are merged and not copied, so an older profile handed back cannot take stars
    // away. The bonuses in `user` are ignored, as the cache derives its own from the stars.
    for (const S_CustomInfo& custom : std::views::values(user.customs)) setCustomInfo(custom);

    // These fields are only cached, not saved, so they pass from one caller to the next within a
    // single run.
    cached.currentCustom = user.currentCustom;
    cached.gameMode = user.gameMode;
    cached.selectedFruits = user.selectedFruits;
    cached.trialFruit = user.trialFruit;
    cached.pvpRank = user.pvpRank;
    cached.serverGift = user.serverGift;
}

void GameDateManager::setMoneyAndProps(const S_UserInfo& user) {
    const SaveAndLoad::Batch batch;
    updateFields(kMoneyFields, profile(), user);
    for (const S_PropsInfo& prop : std::views::values(user.props)) setProps(prop);
}

void GameDateManager::setAllFruitInfo(const std::map<Enum_FruitName, S_FruitInfo>& fruits) {
    const SaveAndLoad::Batch batch;
    for (const S_FruitInfo& fruit : std::views::values(fruits)) setFruitInfo(fruit);
}

// A fruit that loadProfile did not put in the cache is ignored, and no key is written for it.
void GameDateManager::setFruitInfo(const S_FruitInfo& fruit) {
    const auto found = profile().fruits.find(fruit.name);
    if (found == profile().fruits.end()) return;

    const SaveAndLoad::Batch batch;
    S_FruitInfo& cached = found->second;
    update(save_key::fruitLevel(fruit.name), cached.level, fruit.level);
    update(save_key::fruitUnlocked(fruit.name), cached.unlocked, fruit.unlocked);
    update(save_key::fruitCount(fruit.name), cached.count, fruit.count);
    // The stats are rebuilt from the level, whatever the caller's record held, so they cannot
    // disagree with it.
    cached.fruitDate = getFruitDate(fruit.name, fruit.level);
}

void GameDateManager::setProps(const S_PropsInfo& prop) {
    S_PropsInfo& cached = profile().props.try_emplace(prop.name, S_PropsInfo{prop.name}).first->second;
    update(save_key::propCount(prop.name), cached.count, prop.count);
}

void GameDateManager::setCustomInfo(const S_CustomInfo& custom) {
    const int level = custom.customId;
    const auto found = profile().customs.find(level);
    if (found == profile().customs.end()) return;

    const SaveAndLoad::Batch batch;
    S_CustomInfo& cached = found->second;
    // The fields follow different rules: the best score keeps the higher value, rankBox is taken
    // as given and can be cleared again, and spareFlag stays set once it is set.
    update(save_key::levelBestScore(level), cached.bestScore, std::max(cached.bestScore, custom.bestScore));
    update(save_key::levelRankBox(level), cached.rankBox, custom.rankBox);
    update(save_key::levelSpareFlag(level), cached.spareFlag, cached.spareFlag || custom.spareFlag);
    if (custom.stars > cached.stars) {
        update(save_key::levelStars(level), cached.stars, custom.stars);
        // Only a rise in stars can complete a level, so the bonuses are recounted here alone.
        profile().bonuses = countBonuses(profile().customs);
    }
}

S_FruitInfo GameDateManager::getFruitInfo(Enum_FruitName fruit) const {
    const int level = std::clamp(saves().loadInt(save_key::fruitLevel(fruit)), 0, kMaxFruitLevel);
    return {.name = fruit,
            .unlocked = saves().loadBool(save_key::fruitUnlocked(fruit)),
            .count = saves().loadInt(save_key::fruitCount(fruit)),
            .level = level,
            .fruitDate = getFruitDate(fruit, level)};
}

S_PropsInfo GameDateManager::getPropsInfo(Enum_PropsName prop) const {
    return {.name = prop, .count = saves().loadInt(save_key::propCount(prop))};
}

// The stars are held to 0 to 3 because countBonuses looks for exactly three; a saved 7 reads as 3.
S_CustomInfo GameDateManager::getCustomsInfo(int level) const {
    return {.customId = level,
            .stars = std::clamp(saves().loadInt(save_key::levelStars(level)), 0, kMaxStars),
            .bestScore = saves().loadInt(save_key::levelBestScore(level)),
            .rankBox = saves().loadBool(save_key::levelRankBox(level)),
            .spareFlag = saves().loadBool(save_key::levelSpareFlag(level)),
            .customDate = getCustomsDate(level)};
}

// The saved fields are compared before the whole record is copied. Copying first would make them
// all equal, and nothing would be written. The copy then carries over step, kind and launchFlag.
void GameDateManager::setGuideInfo(const S_GuideInfo& guide) {
    const SaveAndLoad::Batch batch;
    updateFields(kGuideFields, guideCache, guide);
    guideCache = guide;
}

// The reset also puts the unsaved fields back: step to 1, kind to None and launchFlag to true.
void GameDateManager::initGuideInfo() {
    guideCache = {};
    loadFields(kGuideFields, guideCache);
}

bool GameDateManager::getIfFirstLink() const {
    return saves().loadBool(Key::IfFirstLink);
}

void GameDateManager::setIfFirstLink(bool linked) {
    saves().saveBool(Key::IfFirstLink, linked);
}

// Until the profile is loaded, the prices are those of a player who is not a VIP.
S_FruitDate GameDateManager::getFruitDate(Enum_FruitName fruit, int level) const {
    return stats::ofFruit(fruit, level, userCache && userCache->vip);
}

S_MonsterDate GameDateManager::getMonsterDate(int kind) {
    return stats::ofMonster(static_cast<Enum_MonsterName>(kind));
}

std::string GameDateManager::getFruitNameStr(Enum_FruitName fruit) {
    return std::string(stats::animationOf(fruit));
}

std::string GameDateManager::getMonsterNameStr(Enum_MonsterName kind) {
    return std::string(stats::animationOf(kind));
}

S_CustomDate GameDateManager::getCustomsDate(int level) {
    S_CustomDate custom;
    // A mini-game gets only its number and score, and so has no monsters, tasks or bonus. The
    // score is found by position: level 27 is third in kAll and scores 10000, so both arrays must
    // keep the same order.
    if (const auto special = std::ranges::find(special_level::kAll, level); special != special_level::kAll.end()) {
        custom.customId = level;
        custom.totalScore = kSpecialLevelScores[special - special_level::kAll.begin()];
        return custom;
    }

    custom = ReadJson::getInstance().readCustoms(level);
    // This needs the chapter that readCustoms has just filled in, so it cannot come earlier.
    ReadJson::getInstance().readBoosSummon(custom.chapterId, custom);
    // Only `monsters` is summed; summonWave and bossSummons add nothing to the total.
    for (const S_CustomMoster& monster : custom.monsters) custom.totalScore += getMonsterDate(monster.id).score;
    return custom;
}

}  // namespace peach
