/*
 * Holds the fixed stats, prices and drop tables of the fruits and monsters. `ofFruit` and
 * `ofMonster` find a row through `rowOf` and copy it into the record that the callers get, working
 * out the attack, the price and the drops on the way. The tables are constants, and nothing here
 * keeps state, so the calls may come in any order. The returned drop lists and animation names are
 * views of static data and stay valid for the whole run.
 */
#include "foundation/data/StatTables.h"

#include <algorithm>
#include <array>

namespace peach::stats {
namespace {

// The fields are filled by position, so their order must match the columns of the table below.
struct FruitRow {
    std::string_view animation;
    float attack, storageMultiple, storageTime, factor;
    int price10, price50, price100;
};

struct MonsterRow {
    struct Talks {
        int normal, hurt, skill;
    };

    std::string_view animation;
    float hp, attack, attackInterval, speed, width, height;
    int handbookId, score;
    Talks talks;
    int extraValue;
};

// Both tables follow their enumerations from 1.
// clang-format off
constexpr FruitRow kFruitRows[] = {
    // animation  attack  charged  time  factor  10 shots     50    100
    {"peach",        200,    1.5f,    1,      1,        0,     0,     0},
    {"pear",         250,    1.6f,    1,   0.5f,      300,  1400,  2700},
    {"sapodilla",    300,    1.7f,    1,      1,      500,  2400,  4700},
    {"pitaya",       350,    1.8f,    1,      1,      800,  3900,  7700},
    {"rambutan",     400,    2.0f,    1,      1,     1000,  4900,  9700},
    {"pineapple",    805,    1.5f,    1,      1,     2000, 10000, 18000},
};

// A row's place decides which kind it describes: `YouHun` is 3 and takes the third row. A new kind
// needs its row at the same place as in the enumeration. The assertion below compares just the
// counts, so two swapped rows would still compile.
constexpr MonsterRow kMonsterRows[] = {
    // animation             hp  attack  interval  speed  width  height  handbook  score     talks      extra
    {"langYao",             200,     10,        3,    25,     3,      3,        1,   100, { 0,  0,  0},     1},
    {"haoJiaoLangYao",      300,      0,        0,    30,     3,      3,        7,   150, { 0,  2,  2},     1},
    {"youHun",              300,      0,        0,    22,     3,      3,        4,   150, { 3,  2,  0},     0},
    {"daoLang",             400,     13,        3,    25,     3,      3,       10,   200, { 4,  2,  0},     1},
    {"gongJianShou",        400,     10,        3,    22,     3,      3,        5,   200, { 5,  2,  0},     1},
    {"zuanFeng",            500,      0,        0,    25,     3,      3,        3,   250, { 6,  6,  6},     0},
    {"zuanDiShu",           300,      0,        0,     0,     3,      3,        6,   250, { 7,  0,  7},     0},
    {"xiaoRuan",            600,     34,        0,    25,     3,      3,        9,   300, { 8,  8,  0},     1},
    {"huangShuLang",        600,     13,        3,    25,     3,      3,       11,   300, { 9,  9,  9},     1},
    {"huLiJing",            600,    200,       10,    25,     3,      3,       12,   350, {10, 10, 10},     0},
    {"baoXiangNiuMo",       600,      0,        0,    40,     5,      5,        2,   350, {11, 11,  0},     1},
    {"zhanGuNiuMo",         300,     25,        3,    25,     5,      5,        8,   400, {12,  0,  0},     1},
    {"shanXiongGuai",       600,     25,        3,    30,     5,      5,       13,   450, {13,  0,  0},     0},
    {"huoYanZhanChe",       900,     34,        3,    28,     5,      5,       14,   450, { 0, 14, 14},     1},
    {"zhuTouGuai",          700,     34,        3,    25,     5,      5,       15,   500, { 0, 15, 15},     3},
    {"niuMoShiWei",        1000,     34,        3,    25,     3,      3,       16,   500, {16,  2, 16},     1},
    {"baiGuJing",         10000,      0,        0,    23,     3,      4,       17,  8000, { 0,  0,  0},     0},
    {"yinJiao",           30000,      0,        0,    23,     3,      5,       18, 10000, { 0,  0,  0},     0},
    {"jinJiao",           35000,      0,        0,    23,     3,      4,       19, 15000, { 0,  0,  0},     0},
    {"hongHaiEr",         65000,      0,        0,    23,     3,      4,       20, 20000, { 0,  0,  0},     0},
    {"niuMoWang",         80000,      0,        0,    23,     5,      5,       21, 30000, { 0,  0,  0},     0},
    {"xiaoXiaoRuan",         20,     20,        0,    30,     2,      2,        0,     0, { 0,  0,  0},     1},
    {"DaoLangGuDui",        200,      0,        0,     0,     3,      2,        0,   200, { 0,  0,  0},     0},
    {"gongJianShouGuDui",   200,      0,        0,     0,     3,      2,        0,   200, { 0,  0,  0},     0},
    {"dunPai",                3,      0,       10,     0,     3,      2,        0,     0, { 0,  0,  0},     0},
    {"shengYing",           400,     20,        3,    35,     3,      3,        0,     0, {26,  0,  0},     1},
    {"baiGuZhua",           500,     40,        0,    50,     7,      3,        0,     0, { 0,  0,  0},     1},
    {"jvCha",              2750,     40,        0,    50,     1,      5,        0,     0, { 0,  0,  0},     1},
};
// clang-format on

static_assert(std::size(kFruitRows) == kFruits.size() && std::size(kMonsterRows) == kMonsterKinds.size());

// The share of the full price that a VIP pays.
constexpr float kVipPriceFactor = 0.8f;

using enum Enum_PropsName;

// The chances are out of 10000, so copper comes from 15 kills in 100 on average, gold from 1 in
// 200 and each battle prop here from 1 in 1000. As the lines are rolled separately, one kill may
// drop several things or nothing.
constexpr DropChance kCommonDrops[] = {
    {SkyFire, 10}, {IceBarrier, 10}, {IceSnow, 10}, {Repair, 10}, {MonkeyAngry, 10}, {Copper, 1500}, {Gold, 50},
};

// The chest is this list's single line, so its owner drops no copper, gold or battle props from
// the common list.
constexpr DropChance kChestDrop[] = {{TreasureChest, DropChance::kCertain}};

/// A boss showers copper: five coins for certain, and fifteen more chances of one.
constexpr auto kBossDrops = [] {
    // The size is the sum of the steps below: 5 props, 5 certain coppers, 15 possible ones and 1
    // gold make 26. Whoever changes a step must change it too. A write past the end fails to
    // compile, as this is a constant expression, but a size too large would leave empty lines.
    std::array<DropChance, 26> drops;
    auto next = drops.begin();
    for (const Enum_PropsName prop : enumRange(SkyFire, MonkeyAngry)) *next++ = {prop, 1000};
    // `fill_n` returns the place after the last line it wrote, so the next step carries on from
    // there. The sequence also keeps the lines in the order of the props, as `S_MonsterDate`
    // requires.
    next = std::fill_n(next, 5, DropChance{Copper, DropChance::kCertain});
    next = std::fill_n(next, 15, DropChance{Copper, 100});
    *next = {Gold, 1000};
    return drops;
}();

template <class Row, std::size_t Count, class Enum>
Row rowOf(const Row (&table)[Count], Enum name) {
    const int number = toInt(name);
    // The enumerations start at 1 after `None`, hence the shift by one. `None` and any number
    // beyond the table give an empty row, with zeros for the stats and an empty animation name,
    // instead of reading outside the array.
    return number >= 1 && number <= std::ssize(table) ? table[number - 1] : Row{};
}

// Kinds not named here get the common list unless they are bosses, so a new kind that should drop
// nothing needs a case of its own.
std::span<const DropChance> dropsOf(Enum_MonsterName kind) {
    switch (kind) {
        case Enum_MonsterName::BaoXiangNiuMo: return kChestDrop;
        case Enum_MonsterName::XiaoXiaoRuan:
        case Enum_MonsterName::DunPai:
        case Enum_MonsterName::BaiGuZhua:
        case Enum_MonsterName::JvCha: return {};
        // The two lists are of different types, an `std::array` and a plain array. Making one
        // branch a span gives the conditional a common type to which the other converts.
        default: return isBoss(kind) ? std::span<const DropChance>(kBossDrops) : kCommonDrops;
    }
}

}  // namespace

S_FruitDate ofFruit(Enum_FruitName fruit, int level, bool vip) {
    const FruitRow row = rowOf(kFruitRows, fruit);
    // The cast drops any fraction, so a reduced price is rounded down to whole coins. The ten-shot
    // price of the pear goes from 300 to 240, and a price of 0 stays 0.
    const auto price = [vip](int full) { return vip ? static_cast<int>(full * kVipPriceFactor) : full; };
    return {.name = fruit,
            .attack = row.attack * (static_cast<float>(level) / kMaxFruitLevel + 1),
            .storageMultiple = row.storageMultiple,
            .storageTime = row.storageTime,
            .factor = row.factor,
            .price10 = price(row.price10),
            .price50 = price(row.price50),
            .price100 = price(row.price100)};
}

S_MonsterDate ofMonster(Enum_MonsterName kind) {
    const MonsterRow row = rowOf(kMonsterRows, kind);
    // Each kind is recorded in the handbook as itself, and the ghost alone carries the extra flag.
    // The hit points are the table's own, as the level isn't known here.
    return {.name = kind,
            .seenKey = kind,
            .extraValue = row.extraValue,
            .hp = row.hp,
            .attack = row.attack,
            .attackInterval = row.attackInterval,
            .speed = row.speed,
            .extraFlag = kind == Enum_MonsterName::YouHun ? 1 : 0,
            .width = row.width,
            .height = row.height,
            .handbookId = row.handbookId,
            .score = row.score,
            .normalTalk = row.talks.normal,
            .hurtTalk = row.talks.hurt,
            .skillTalk = row.talks.skill,
            .drops = dropsOf(kind)};
}

// The name points into the table's string literals, so it may be kept without a copy. It is empty
// for `None`.
std::string_view animationOf(Enum_FruitName fruit) {
    return rowOf(kFruitRows, fruit).animation;
}

std::string_view animationOf(Enum_MonsterName kind) {
    return rowOf(kMonsterRows, kind).animation;
}

}  // namespace peach::stats
