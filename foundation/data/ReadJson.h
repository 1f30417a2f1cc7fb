#pragma once

#include <map>
#include <vector>

#include "foundation/data/Formations.h"
#include "foundation/data/Levels.h"
#include "foundation/data/SpecialLevels.h"
#include "platform/core/Singleton.h"
#include "platform/io/Json.h"

namespace peach {

/// Reads the level tables in "json/". What a file lacks reads as 0 or as an empty list, and of two entries with one key
/// the first holds.
class ReadJson final : public Singleton<ReadJson> {
public:
    /// Nothing is read ahead of its use.
    void readJson() const {}

    /// A level of the campaign, without its boss summons and its total score.
    S_CustomDate readCustoms(int level);

    /// Adds the groups that the bosses of a chapter summon.
    void readBoosSummon(int chapterId, S_CustomDate& custom);

    /// The scripted conversations, by level.
    std::map<int, std::vector<S_MonsterTalk>> readMonsterTalk() const;

    std::map<int, S_SurvivalMode> readSurvivalMode() const;
    std::map<int, S_Formation> readFormation() const;
    std::map<int, S_SurvivalSummon> readSurvivalSummon() const;

    std::vector<S_WhackAMole> readWhackAMole() const;
    std::vector<S_Bowling> readBowling() const;
    std::vector<S_Bobble> readBobble() const;
    std::vector<S_Sokoban> readSokoban() const;

private:
    // Loading the profile asks for all 75 levels, so these two files are parsed only once.
    Json customs;
    Json bossSummons;
};

}  // namespace peach
