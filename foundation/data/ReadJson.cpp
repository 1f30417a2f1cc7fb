/*
 * Turns the JSON level tables into plain records. Small converters build one record from one JSON
 * element, and the public readers apply them to whole arrays, either as lists in file order or,
 * through `byKey`, as maps. The campaign levels and the boss summons stay parsed in two members
 * after their first use, while the other readers parse their file again at every call. A campaign
 * level takes two steps: `readCustoms` makes the record, then `readBoosSummon` adds to that same
 * record.
 */
#include "foundation/data/ReadJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace peach {
namespace {

Json loadChapters(std::string_view file) {
    return Json::load(file)["chapters"];
}

/// The member of that name in each element of an array.
std::vector<int> column(const Json& array, std::string_view name) {
    return array.map([&](const Json& element) { return element[name].asInt(); });
}

/// The elements of an array as records, by their member `key`.
template <class Read>
auto byKey(const Json& array, std::string_view key, Read read) {
    // `emplace` leaves an existing key alone, which is what makes the first of two entries hold.
    // An element without the key member counts as key 0, so several of them collapse into one
    // record.
    std::map<int, std::invoke_result_t<Read, const Json&>> records;
    for (const Json& element : array) records.emplace(element[key].asInt(), read(element));
    return records;
}

int truncated(const Json& number) {
    const double value = number.asDouble();
    // Converting a double beyond the range of int is undefined behaviour, so such a value becomes
    // 0, and so does NaN, for which the comparison is false. The cast drops the fraction towards
    // zero: 2.7 gives 2 and -2.7 gives -2.
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

// Serves any record with `id`, `row` and `col`. The row goes through `truncated` because it is
// read as a double, whereas the column is read directly as an int.
template <class Placed>
Placed toPlaced(const Json& json) {
    return {.id = json["id"].asInt(), .row = truncated(json["row"]), .col = json["col"].asInt()};
}

constexpr auto toMonster = toPlaced<S_CustomMoster>;
constexpr auto toBarrier = toPlaced<S_CustomBarrier>;

std::vector<S_TaskDate> toTasks(const Json& array) {
    // Killing all monsters is the first task of every level, whether or not the file lists any. A
    // level with two tasks in the file therefore ends up with three, the file's own starting at
    // index 1.
    std::vector<S_TaskDate> tasks{{.taskId = Enum_CustomTask::KillAllMonster}};
    for (const Json& task : array) {
        tasks.push_back({.taskId = static_cast<Enum_CustomTask>(task["taskId"].asInt()),
                         .parameter = task["parameter"].asInt(),
                         .num = task["num"].asInt()});
    }
    return tasks;
}

S_MonsterTalk toTalk(const Json& json) {
    return {.typeId = json["typeId"].asInt(),
            .sequenceId = json["sequenceId"].asInt(),
            .headId = json["headId"].asInt(),
            .talkId = json["talk_id"].asInt(),
            .expressionId = json["expression_id"].asInt()};
}

// The monster ids that may fill a slot at one difficulty level.
S_FormationMonsterId toCandidates(const Json& json) {
    return {.level = json["level"].asInt(),
            .monsterIds = json["monsterId"].map([](const Json& id) { return id.asInt(); })};
}

// A slot has one fixed cell, but its candidates are keyed by difficulty level, so the same
// formation can hold different monsters as the difficulty changes.
S_FormationMonster toSlot(const Json& json) {
    return {.levels = byKey(json["DifficultyLevel"], "level", toCandidates),
            .row = json["row"].asInt(),
            .col = json["col"].asInt()};
}

S_Bowling toBowling(const Json& json) {
    return {.chapterId = json["chapter_id"].asInt(),
            .num = json["num"].asInt(),
            .fruitNum = json["fruit_num"].asInt(),
            .monsters = json["monsters"].map(toMonster),
            .barriers = json["barrier"].map(toBarrier),
            .monsterIds = column(json["monsterID"], "id")};
}

}  // namespace

S_CustomDate ReadJson::readCustoms(int level) {
    if (!customs) customs = loadChapters("json/Customs.json");
    // The search goes by `total_id`, not by position, so the order of the entries in the file
    // doesn't matter. A level that no entry names gets a default record.
    const auto found = std::ranges::find(customs, level, [](const Json& entry) { return entry["total_id"].asInt(); });
    if (found == customs.end()) return {};

    const Json entry = *found;
    // `bossSummons` starts out empty here. Calling `readBoosSummon` before this would be lost once
    // the returned record replaced the one it had filled.
    return {.chapterId = entry["chapter_id"].asInt(),
            .customId = level,
            .difficulty = entry["difficulty"].asInt(),
            .monsters = entry["monsters"].map(toMonster),
            .barriers = entry["barrier"].map(toBarrier),
            .summonWave = entry["zhuan"].map(toMonster),
            .monsterIds = column(entry["monsterID"], "id"),
            .bossSummons = {},
            .tasks = toTasks(entry["task"]),
            .bonus = static_cast<Enum_Bonuses>(entry["bonuses"].asInt())};
}

void ReadJson::readBoosSummon(int chapterId, S_CustomDate& custom) {
    if (!bossSummons) bossSummons = loadChapters("json/BossSummon.json");
    for (const Json& chapter : bossSummons) {
        // The loop goes on after a match, so a chapter split over several entries contributes the
        // groups of each. A chapter that isn't found leaves the record as it was.
        if (chapter["chapter_id"].asInt() != chapterId) continue;
        for (const Json& group : chapter["species"]) {
            // The group's id and type id together make the key, so groups that share just one of
            // them are told apart by the other.
            custom.bossSummons.emplace(bossSummonKey(group["id"].asInt(), group["typeId"].asInt()),
                                       group["monsters"].map(toMonster));
        }
    }
}

std::map<int, std::vector<S_MonsterTalk>> ReadJson::readMonsterTalk() const {
    return byKey(Json::load("json/Conversation.json")["conversations"], "customId",
                 [](const Json& json) { return json["conversation"].map(toTalk); });
}

std::map<int, S_SurvivalMode> ReadJson::readSurvivalMode() const {
    return byKey(Json::load("json/SurvivalMode.json")["SurvivalMode"], "DifficultyLevel", [](const Json& json) {
        return S_SurvivalMode{json["DifficultyLevel"].asInt(), column(json["formations"], "formationId")};
    });
}

std::map<int, S_Formation> ReadJson::readFormation() const {
    return byKey(Json::load("json/Formations.json")["formations"], "formationId", [](const Json& json) {
        return S_Formation{json["formationId"].asInt(), json["monsters"].map(toSlot)};
    });
}

std::map<int, S_SurvivalSummon> ReadJson::readSurvivalSummon() const {
    return byKey(Json::load("json/SurvivalSummons.json")["survivalSummons"], "summonId", [](const Json& json) {
        return S_SurvivalSummon{json["summonId"].asInt(), json["monsters"].map(toSlot)};
    });
}

std::vector<S_WhackAMole> ReadJson::readWhackAMole() const {
    std::vector<S_WhackAMole> moles;
    // The chapters are flattened into one list in file order, and the result no longer tells which
    // chapter a mole came from.
    for (const Json& chapter : loadChapters("json/spe_1.json")) {
        for (const Json& mole : chapter["monsters"]) {
            moles.push_back({.appearTime = mole["appearTime"].asFloat(), .stayTime = mole["stayTime"].asFloat()});
        }
    }
    return moles;
}

std::vector<S_Bowling> ReadJson::readBowling() const {
    return loadChapters("json/spe_2.json").map(toBowling);
}

std::vector<S_Bobble> ReadJson::readBobble() const {
    return loadChapters("json/spe_3.json").map([](const Json& json) {
        // The colours come from the same `monsters` array that `toBowling` reads, so index i means
        // the same monster in both lists. Filtering or sorting one of them alone would break that
        // pairing.
        return S_Bobble{toBowling(json), column(json["monsters"], "colour")};
    });
}

std::vector<S_Sokoban> ReadJson::readSokoban() const {
    return loadChapters("json/spe_5.json").map([](const Json& json) {
        // Stones and holes reuse the monster record, since all they need is an id and a cell.
        return S_Sokoban{.chapterId = json["chapter_id"].asInt(),
                         .fruitNum = json["fruit_num"].asInt(),
                         .stones = json["stone"].map(toMonster),
                         .holes = json["hole"].map(toMonster)};
    });
}

}  // namespace peach
