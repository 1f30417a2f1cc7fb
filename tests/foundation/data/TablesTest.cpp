/*
 * Feeds small JSON files and a text dictionary to the data readers and compares the resulting
 * structures field by field. The table tests write their assets to the sandbox first and then ask
 * the reader or the data manager. Their inputs include duplicates, missing members and values of
 * the wrong type, which pins down what an imperfect table turns into. The remaining tests cover
 * the built-in figures, text formatting and picture names.
 */
#include "foundation/data/GameDateManager.h"
#include "foundation/data/ReadJson.h"
#include "foundation/data/StatTables.h"
#include "foundation/data/Tool.h"
#include "tests/support/SandboxTest.h"

namespace peach {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

TEST(Stats, AFruitGrowsWithItsLevelAndIsCheaperForAVip) {
    EXPECT_THAT(stats::ofFruit(Enum_FruitName::Pear, 0, false),
                FieldsAre(Enum_FruitName::Pear, 250, 1.6f, 1, 0.5f, 300, 1400, 2700));
    EXPECT_THAT(stats::ofFruit(Enum_FruitName::Pineapple, 5, true),
                FieldsAre(Enum_FruitName::Pineapple, 1610, 1.5f, 1, 1, 1600, 8000, 14400));
    // A caller has to expect a fruit that has no attack even at level 5 and whose animation name
    // is empty.
    EXPECT_EQ(stats::ofFruit(Enum_FruitName::LittlePineapple, 5, false).attack, 0);
    EXPECT_EQ(stats::animationOf(Enum_FruitName::LittlePineapple), "");
}

TEST(Stats, DropTablesFollowTheKindAndAreInTheOrderOfTheProps) {
    // Kinds 0, 29 and -1 lie outside 1 to 28. They still get seven drop lines, as many as kind 1,
    // but no positive hp, so it is the hp that sets them apart.
    for (const auto& [kind, lines] :
         {std::pair(1, 7), {11, 1}, {17, 26}, {21, 26}, {25, 0}, {0, 7}, {29, 7}, {-1, 7}}) {
        const S_MonsterDate monster = GameDateManager::getMonsterDate(kind);
        EXPECT_EQ(std::ssize(monster.drops), lines) << kind;
        // Equal neighbours pass this check, so it proves the order of the props but not that each
        // occurs once.
        EXPECT_TRUE(std::ranges::is_sorted(monster.drops, {}, &DropChance::prop)) << kind;
        EXPECT_EQ(monster.hp > 0, kind >= 1 && kind <= 28) << kind;
    }
}

class Tables : public SandboxTest {
protected:
    static ReadJson& reader() { return ReadJson::getInstance(); }
};

TEST_F(Tables, ALevelJoinsItsEntryItsChaptersSummonsAndItsScore) {
    writeAsset("json/Customs.json", R"({"chapters": [
        {"chapter_id": 2, "total_id": 14, "difficulty": 3, "bonuses": 6, "monsterID": [{"id": 1}, {"id": 17}],
         "monsters": [{"id": 1, "row": 4.7, "col": 2}, {"id": 1, "row": "high"}, {"id": 17, "row": 1e30}],
         "zhuan": [{"id": 4, "row": 1, "col": 1}], "barrier": [{"id": 101, "row": 0, "col": 8}],
         "task": [{"taskId": 9, "parameter": 7, "num": 20}]},
        {"total_id": 14, "difficulty": 9}, {"total_id": 15, "task": [{"taskId": 8}]}]})");
    writeAsset("json/BossSummon.json", R"({"chapters": [
        {"chapter_id": 1, "species": [{"id": 1, "typeId": 1}]},
        {"chapter_id": 2, "species": [{"id": 2, "typeId": 1, "monsters": [{"id": 5, "row": 6, "col": 7}]}]},
        {"chapter_id": 2, "species": [{"id": 2, "typeId": 1}]}]})");
    const S_CustomDate level = GameDateManager::getCustomsDate(14);

    // Two entries have the total_id 14. The first one counts, so the difficulty is 3 and not 9.
    EXPECT_EQ(level.difficulty, 3);
    // Fractions are cut off, so 4.7 gives 4. Text in place of a number, a missing member and 1e30,
    // which no int can hold, become 0, while the monster itself stays in the list.
    EXPECT_THAT(level.monsters, ElementsAre(FieldsAre(1, 4, 2), FieldsAre(1, 0, 0), FieldsAre(17, 0, 0)));
    EXPECT_THAT(level.summonWave, ElementsAre(FieldsAre(4, 1, 1)));
    EXPECT_THAT(level.barriers, ElementsAre(FieldsAre(101, 0, 8)));
    EXPECT_THAT(level.monsterIds, ElementsAre(1, 17));
    // Only the summons of the level's own chapter_id, 2, are joined. Key 21 comes from the species
    // with id 2 and typeId 1, and the later entry for the same species, which has no monsters,
    // must not empty it.
    EXPECT_THAT(level.bossSummons, ElementsAre(Pair(21, ElementsAre(FieldsAre(5, 6, 7)))));
    // The file names one task, yet the list has two: KillAllMonster goes first, and the file's
    // task follows with its parameter 7 and num 20.
    EXPECT_THAT(level.tasks, ElementsAre(FieldsAre(Enum_CustomTask::KillAllMonster, 0, 0),
                                         FieldsAre(Enum_CustomTask::KillMonster, 7, 20)));
    EXPECT_EQ(level.bonus, Enum_Bonuses::FenceHp);
    EXPECT_EQ(level.totalScore, 8200);

    // Level 15 has no monsters and still gets a total score of 5000. Its single task, with taskId
    // 8, leaves the list empty, as does level 16, which the file does not contain.
    EXPECT_EQ(GameDateManager::getCustomsDate(15).totalScore, 5000);
    EXPECT_TRUE(GameDateManager::getCustomsDate(15).tasks.empty());
    EXPECT_TRUE(GameDateManager::getCustomsDate(16).tasks.empty());
}

TEST_F(Tables, TheTimedModeAndTheTalksAreReadByKeyAndTheFirstEntryHolds) {
    // This fragment closes its own lists but not the object around it, so each file that uses it
    // adds the brace. Level 3 occurs twice, and the monsters 4 and 5 of the first entry must hold
    // against the 6 of the second.
    const std::string slots = R"("monsters": [{"row": 1, "col": 2, "DifficultyLevel": [
        {"level": 3, "monsterId": [4, 5]}, {"level": 3, "monsterId": [6]}]}])";
    // The second formation 7 has no slots, so an overwrite would show up as an empty formation.
    writeAsset("json/Formations.json", R"({"formations": [{"formationId": 7, )" + slots + R"(}, {"formationId": 7}]})");
    writeAsset("json/SurvivalSummons.json", R"({"survivalSummons": [{"summonId": 8, )" + slots + "}]}");
    writeAsset("json/SurvivalMode.json",
               R"({"SurvivalMode": [{"DifficultyLevel": 1, "formations": [{"formationId": 7}]}]})");
    writeAsset("json/Conversation.json", R"({"conversations": [{"customId": 12, "conversation": [
        {"typeId": 1, "sequenceId": 2, "headId": 3, "talk_id": 4, "expression_id": 5}]}]})");
    const auto slot = ElementsAre(FieldsAre(ElementsAre(Pair(3, FieldsAre(3, ElementsAre(4, 5)))), 1, 2));
    const GameDateManager& data = GameDateManager::getInstance();

    EXPECT_THAT(data.getFormations(), ElementsAre(Pair(7, FieldsAre(7, slot))));
    EXPECT_THAT(data.getSurvivalSummons(), ElementsAre(Pair(8, FieldsAre(8, slot))));
    // A mode is found by its DifficultyLevel and keeps just the ids of its formations, which lead
    // into the formation table.
    EXPECT_THAT(data.getSurvivalModes(), ElementsAre(Pair(1, FieldsAre(1, ElementsAre(7)))));
    EXPECT_THAT(data.getMonsterTalks(), ElementsAre(Pair(12, ElementsAre(FieldsAre(1, 2, 3, 4, 5)))));
}

TEST_F(Tables, TheMiniGamesAreReadInFileOrder) {
    writeAsset("json/spe_1.json", R"({"chapters": [{"monsters": [{"appearTime": 1, "stayTime": 2.5}]},
                                                   {"monsters": [{"appearTime": 0.5}]}]})");
    writeAsset("json/spe_3.json",
               R"({"chapters": [{"fruit_num": 9, "monsters": [{"id": 1, "colour": 3}, {"id": 4}]}]})");
    writeAsset("json/spe_5.json", R"({"chapters": [{"chapter_id": 1, "fruit_num": 6,
        "stone": [{"id": 2, "row": 3, "col": 4}], "hole": [{"id": 2, "row": 5, "col": 6}]}]})");

    // The monsters of both chapters end up in one list, and the missing stayTime reads as 0.
    EXPECT_THAT(reader().readWhackAMole(), ElementsAre(FieldsAre(1, 2.5f), FieldsAre(0.5f, 0)));
    EXPECT_THAT(reader().readSokoban(),
                ElementsAre(FieldsAre(1, 6, ElementsAre(FieldsAre(2, 3, 4)), ElementsAre(FieldsAre(2, 5, 6)))));
    const S_Bobble chapter = reader().readBobble().at(0);
    EXPECT_EQ(chapter.fruitNum, 9);
    // A monster without a colour keeps its place with a 0, so the colours stay in step with the
    // monsters.
    EXPECT_THAT(chapter.colours, ElementsAre(3, 0));
}

TEST_F(Tables, AFileOfTheWrongShapeIsAnEmptyTable) {
    // In turn these are no text at all, JSON that breaks off, a list where the object should be,
    // and an object where the list of chapters should be.
    for (const char* text : {"", R"({"chapters": [{})", "[{}]", R"({"chapters": {"a": {}}})"}) {
        writeAsset("json/spe_2.json", text);
        EXPECT_TRUE(reader().readBowling().empty()) << text;
    }
}

TEST_F(Tables, TaskTextsArePutTogetherFromTheDictionary) {
    // Parameter 2 finds the entries that end in _22, and parameter 7 finds killMonster_207. The
    // entry named a holds the space between a count and its noun, as in "10 pears". A key ending
    // in _one is the singular of the key before that ending.
    writeDictionary("fonts/customTask.xml", {{"userProp_1", "Use "},
                                             {"userProp_22", " ice walls"},
                                             {"demandFruit_22", "pears"},
                                             {"a", " "},
                                             {"killMonster_1", " Beat "},
                                             {"killMonster_207", "moles"},
                                             {"fruitKillMonster", " monsters"},
                                             {"unuseFruit", "No "},
                                             {"comboMiss_1", "Under "},
                                             {"comboMiss_2", " misses"},
                                             {"comboMiss_2_one", " miss"},
                                             {"demandFruit_22_one", "pear"},
                                             {"killMonster_207_one", "mole"}});
    using enum Enum_CustomTask;
    // The first text joins "Use ", "pears", " Beat ", 5 and " monsters". The pears stay plural
    // there even for a count of 1, because the count belongs to the monsters, and " monsters" has
    // no singular entry. A count of 0 takes the plural, and a task value without a rule, such as
    // 5, gives an empty text.
    const std::pair<S_TaskDate, const char*> cases[] = {
        {{FruitKillMonster, 2, 5}, "Use pears Beat 5 monsters"},
        {{UseProp, 2, 3}, "Use 3 ice walls"},
        {{UnuseFruit, 2, 0}, "No pears"},
        {{UseFruit, 2, 10}, "Use 10 pears"},
        {{KillMonster, 7, 20}, " Beat 20 moles"},
        {{ComboMiss, 0, 4}, "Under 4 misses"},
        {{Combo, 0, 8}, "8"},
        // A count of one takes the singular where there is one.
        {{FruitKillMonster, 2, 1}, "Use pears Beat 1 monsters"},
        {{UseProp, 2, 1}, "Use 1 ice walls"},
        {{UseFruit, 2, 1}, "Use 1 pear"},
        {{KillMonster, 7, 1}, " Beat 1 mole"},
        {{ComboMiss, 0, 1}, "Under 1 miss"},
        {{KillMonster, 7, 0}, " Beat 0 moles"},
        {{static_cast<Enum_CustomTask>(5), 1, 1}, ""},
    };
    for (const auto& [task, text] : cases) EXPECT_EQ(Tool::getCustomTaskString(task), text);
}

TEST(Texts, AFormattedTextIsCutAfter255Bytes) {
    // An overlong text is shortened and still returned, so here the last 45 of the 300 bytes are
    // lost.
    EXPECT_EQ(Tool::formatString("%s", std::string(300, 'x').c_str()), std::string(255, 'x'));
}

TEST(Texts, AnyNumberGivesAHeadPicture) {
    // Numbers up to 109 lead to heroes and 201 to 219 to monsters, with the last two digits in the
    // name. The neighbours 110 and 220 and the negative number fall back to the first hero.
    for (const auto& [avatar, name] : {std::pair(109, "heroIcon_09"),
                                       {201, "monsterIcon_01"},
                                       {219, "monsterIcon_19"},
                                       {110, "heroIcon_01"},
                                       {220, "heroIcon_01"},
                                       {-5, "heroIcon_01"}}) {
        EXPECT_EQ(avatars::picture(avatar), "FruitUI/handbook/" + std::string(name) + ".png");
    }
}

}  // namespace
}  // namespace peach
