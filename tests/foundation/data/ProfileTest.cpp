/*
 * Checks how the player's record travels between memory, the key-value store and the save file. A
 * test changes a copy of the record, hands it back through a setter and then reads the store, or
 * calls restart() and loads everything again from disk. Other tests write the save file by hand to
 * see what loading makes of odd content. Under the store's numbered keys lie only the saved
 * values; figures such as a fruit's attack are worked out again from the loaded level.
 */
#include <regex>
#include <tuple>

#include "foundation/data/GameDateManager.h"
#include "platform/core/WallClock.h"
#include "platform/io/Files.h"
#include "tests/support/SandboxTest.h"

namespace peach {
namespace {

using Values = KeyValueStore::Values;

class Profile : public SandboxTest {
protected:
    static GameDateManager& data() { return GameDateManager::getInstance(); }

    /// What saving the record adds to the store or changes in it.
    static Values changesOf(const S_UserInfo& user) {
        // Both snapshots are full copies, and a pair counts as unchanged only if key and value
        // both match. Copper going from 1000 to 7 leaves {"1", 7}. A key that saving removed would
        // not show up.
        const Values before = store().getValues();
        data().setUserInfo(user);
        Values changes = store().getValues();
        std::erase_if(changes, [&](const auto& entry) { return std::ranges::count(before, entry) > 0; });
        return changes;
    }

    /// Every new player is a RedFox.
    void writeNicknames() const {
        // Numbers 0 to 28 hold first halves and 30 to 58 second halves, with 29 left out. As all
        // halves of a kind are alike, the name is the same whichever numbers are drawn. This has
        // to run before the first getUserInfo(), which draws the name.
        std::vector<std::pair<std::string, std::string>> halves;
        for (int number = 0; number < 59; ++number) {
            if (number != 29) halves.emplace_back("nickName" + std::to_string(number), number < 29 ? "Red" : "Fox");
        }
        writeDictionary("fonts/nickName.xml", halves);
    }
};

TEST_F(Profile, TheFirstStartWritesANewPlayerInOneFlush) {
    writeNicknames();
    // The clock is set before the record is first asked for, because that call creates the player
    // and stores the time under "603".
    WallClock::getInstance().set(std::chrono::system_clock::from_time_t(1'700'000'000));
    const S_UserInfo user = data().getUserInfo();

    EXPECT_TRUE(std::filesystem::exists(saveFile()));
    // A further flush would have kept the first file as ".previous", so its absence shows that
    // everything was written at once.
    EXPECT_FALSE(std::filesystem::exists(saveFile(".previous")));
    EXPECT_THAT(store().getValues(), testing::IsSupersetOf(Values{{"isHaveSaveFileXml", true},
                                                                  {"1", 1000},
                                                                  {"3", 30},
                                                                  {"4", 2},
                                                                  {"5", "RedFox"},
                                                                  {"7", 101},
                                                                  {"16", true},
                                                                  {"300", 1},
                                                                  {"600", 100},
                                                                  {"603", 1'700'000'000},
                                                                  {"701", true},
                                                                  {"712", true},
                                                                  {"713", false},
                                                                  {"101", 20},
                                                                  {"100100", true},
                                                                  {"600100", false},
                                                                  {"600102", 5},
                                                                  {"2800400", false}}));
    EXPECT_EQ(user.fruits.at(Enum_FruitName::Pineapple).fruitDate.attack, 1610);
    EXPECT_EQ(user.customs.size(), 75);
    EXPECT_EQ(user.pvpRank, -1);
}

TEST_F(Profile, AProfileWhoseMarkIsLostOrDamagedIsKeptAndTheMarkMended) {
    struct Case {
        std::string_view mark, profile;
        int copper, furthest;
        std::string_view nickname;
        int pearAmmo;
    };
    // The mark is missing, a number, a string or false, while the profile beside it is sound. The
    // last two rows hold a single value each, so the rest must come from a new player: 20 pears
    // and level 1, for example. An empty nickname means that the name isn't compared.
    const Case cases[] = {
        {"", R"("1": 123456, "300": 42, "5": "Wukong", "200101": 77)", 123456, 42, "Wukong", 77},
        {R"("isHaveSaveFileXml": 1, )", R"("1": 123456, "300": 42, "5": "Wukong", "200101": 77)", 123456, 42, "Wukong",
         77},
        {R"("isHaveSaveFileXml": "true", )", R"("1": 123456, "300": 42, "5": "Wukong", "200101": 77)", 123456, 42,
         "Wukong", 77},
        {R"("isHaveSaveFileXml": false, )", R"("1": 2147483647)", 2147483647, 1, "", 20},
        {"", R"("5": "Wukong")", 1000, 1, "Wukong", 20},
    };
    for (const Case& saved : cases) {
        SCOPED_TRACE(std::string(saved.mark) + std::string(saved.profile));
        // The temporary stream closes at the end of this statement, so the file is complete before
        // restart() reads it.
        std::ofstream(saveFile()) << "{" << saved.mark << saved.profile << "}";
        logged.clear();
        restart();

        // What the file held stays, and what it lacked is a new player's, so that the journey goes on.
        const S_UserInfo user = data().getUserInfo();
        EXPECT_EQ(user.copper, saved.copper);
        EXPECT_EQ(user.furthestCustom, saved.furthest);
        if (!saved.nickname.empty()) {
            EXPECT_EQ(user.nickname, saved.nickname);
        }
        EXPECT_TRUE(store().getValues().contains("5"));
        EXPECT_EQ(user.fruits.at(Enum_FruitName::Pear).count, saved.pearAmmo);
        EXPECT_TRUE(user.fruits.at(Enum_FruitName::Peach).unlocked);
        EXPECT_EQ(std::tuple(user.fruitSlots, user.power), std::tuple(2, 30));
        EXPECT_TRUE(store().getBool("isHaveSaveFileXml"));
        EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("isHaveSaveFileXml")).Times(1));

        // The first load has put the mark right, so a second one must find nothing to report.
        logged.clear();
        restart();
        EXPECT_EQ(data().getUserInfo().copper, saved.copper);
        EXPECT_THAT(logged, testing::Not(testing::Contains(testing::HasSubstr("isHaveSaveFileXml"))));
    }
}

TEST_F(Profile, ANicknameFromTheSaveKeepsToTheRuleOfTheNicknameField) {
    writeNicknames();
    // In turn: a control character, a broken UTF-8 byte and a line break are dropped; a long name
    // is cut to six characters; invisible characters and a noncharacter are dropped; a name of
    // blanks alone counts as empty, and an empty one is replaced by a newly drawn name.
    const std::pair<std::string, std::string> cases[] = {
        {"Wu\x01kong\xff\n", "Wukong"},
        {std::string(10'000, 'a'), "aaaaaa"},
        {"\ufe0fWu\uffff\U000E0041kong", "Wukong"},
        {"\u3000\u00a0 \u3164\u115f\u2800", "RedFox"},
        {"", "RedFox"},
    };
    for (const auto& [stored, loaded] : cases) {
        // The first call makes sure that a profile exists. The name then goes straight into the
        // store, past setUserInfo(), so that the raw text reaches the disk.
        data().getUserInfo();
        store().set("5", stored);
        ASSERT_TRUE(store().flush());
        restart();

        EXPECT_EQ(data().getUserInfo().nickname, loaded);
        // The store must hold the corrected name too, not just the record.
        EXPECT_EQ(store().getString("5"), loaded);
    }
}

/// A player at level 30 with 5000 copper, a pear at level 3 and three stars on level 2, of whom the save holds
/// one odd value or lacks one.
TEST_F(Profile, OneValueThatIsOddOrMissingLosesThatValueAndNothingElse) {
    S_UserInfo player = data().getUserInfo();
    player.copper = 5000;
    player.furthestCustom = 30;
    player.nickname = "Wukong";
    player.fruits[Enum_FruitName::Pear].level = 3;
    player.customs[2].stars = 3;
    data().setUserInfo(player);
    // This text is the sound save from which each case below is made by changing one line.
    const std::string whole = readFile(saveFile()).value();

    struct Case {
        std::string key, value;  ///< an empty value leaves the key out
        int copper = 5000, furthest = 30, pearLevel = 3, stars = 3;
        std::string_view nickname = "Wukong";
        bool isNamed = true;  ///< by the log
    };
    // A value of the wrong type, or one that doesn't fit, such as 2^64 for copper, falls back to
    // the new player's value and is named in the log. A whole number that is merely out of range
    // is moved to the nearest limit without a word: level 99 becomes 75, pear level -1 becomes 0
    // and nine stars become three.
    const Case cases[] = {
        {.key = "1", .value = "null", .copper = 1000},
        {.key = "1", .value = "5000.0", .copper = 1000},
        {.key = "1", .value = "[5000]", .copper = 1000},
        {.key = "1", .value = R"({"copper": 5000})", .copper = 1000},
        {.key = "1", .value = "18446744073709551616", .copper = 1000},
        {.key = "5", .value = R"("Wu\udc00kong")", .nickname = ""},
        {.key = "300", .value = "", .furthest = 1},
        {.key = "300", .value = "0", .furthest = 1, .isNamed = false},
        {.key = "300", .value = "99", .furthest = 75, .isNamed = false},
        {.key = "200102", .value = "2147483647", .pearLevel = 5, .isNamed = false},
        {.key = "200102", .value = "-1", .pearLevel = 0, .isNamed = false},
        {.key = "200301", .value = "9", .stars = 3, .isNamed = false},
        {.key = "200301", .value = "-9", .stars = 0, .isNamed = false},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.key + ": " + odd.value);
        // The quotes around the key keep "1" from matching inside "200101", and the pattern takes
        // the whole line with its comma, so that an empty replacement removes the member cleanly.
        const std::regex member('"' + odd.key + R"(": [^,\n]*,?\n)");
        const std::string with = odd.value.empty() ? "" : '"' + odd.key + "\": " + odd.value + ",\n";
        std::ofstream(saveFile()) << std::regex_replace(whole, member, with);
        // With the earlier save gone, the load can't take the value from there instead.
        std::filesystem::remove(saveFile(".previous"));
        logged.clear();
        restart();

        const S_UserInfo loaded = data().getUserInfo();
        EXPECT_EQ(loaded.copper, odd.copper);
        EXPECT_EQ(loaded.furthestCustom, odd.furthest);
        EXPECT_EQ(loaded.fruits.at(Enum_FruitName::Pear).level, odd.pearLevel);
        // The attack has to fit the level after its correction, not the number in the file.
        EXPECT_EQ(loaded.fruits.at(Enum_FruitName::Pear).fruitDate.attack,
                  data().getFruitDate(Enum_FruitName::Pear, odd.pearLevel).attack);
        EXPECT_EQ(loaded.custom(2).stars, odd.stars);
        if (!odd.nickname.empty()) {
            EXPECT_EQ(loaded.nickname, odd.nickname);
        }
        EXPECT_TRUE(loaded.fruits.at(Enum_FruitName::Peach).unlocked);
        // One bad value must not get the whole file set aside as damaged.
        EXPECT_FALSE(std::filesystem::exists(saveFile(".damaged-1")));
        if (odd.isNamed) {
            // The key has to follow "key" or "keys" directly or come after a comma, and the word
            // boundary keeps "1" from matching "101".
            EXPECT_THAT(logged, testing::Contains(testing::ContainsRegex("keys? (.*, )?" + odd.key + "\\b")));
        }
    }
}

TEST_F(Profile, ATimeAfter2038IsKeptWhole) {
    // A signed 32-bit count of seconds ends at 2147483647, in January 2038; this one lies beyond
    // it, so a narrowing anywhere on the way would show.
    constexpr std::int64_t kIn2040 = 2'208'988'800;
    WallClock::getInstance().set(std::chrono::system_clock::from_time_t(kIn2040));
    S_UserInfo user = data().getUserInfo();
    user.powerTime = kIn2040 + 7;
    data().setUserInfo(user);
    restart();

    EXPECT_EQ(data().getUserInfo().powerTime, kIn2040 + 7);
    EXPECT_EQ(store().getInt64("603"), kIn2040);
    EXPECT_THAT(readFile(saveFile()), testing::Optional(testing::HasSubstr(R"("604": 2208988807)")));
}

TEST_F(Profile, EachChangeGoesToItsOwnKeyAndNowhereElse) {
    using User = S_UserInfo;
    // The rows build on each other, so their order matters: 52 is tried after 51 is stored, one
    // star after two, and 800 points after 900, and none of these writes anything. A level's keys
    // are its number times 100000 plus a suffix, as in 75 × 100000 + 301 = 7500301. Level 76 lies
    // past the last one and is not stored.
    const std::pair<void (*)(User&), Values> cases[] = {
        {[](User& user) { user.copper = 7; }, {{"1", 7}}},
        {[](User& user) { user.gold = 7; }, {{"2", 7}}},
        {[](User& user) { user.nickname = "Bajie"; }, {{"5", "Bajie"}}},
        {[](User& user) { user.freeGoldShake = true; }, {{"12", true}}},
        {[](User& user) { user.furthestCustom = 51; }, {{"300", 51}}},
        {[](User& user) { user.furthestCustom = 52; }, {}},
        {[](User& user) { user.fruits[Enum_FruitName::Pear].level = 3; }, {{"200102", 3}}},
        {[](User& user) { user.credit(Enum_PropsName::Mammon, 2); }, {{"600500", 2}}},
        {[](User& user) { user.seenMonsters[Enum_MonsterName::YinJiao] = true; }, {{"1800400", true}}},
        {[](User& user) { user.customs[75].stars = 2; }, {{"7500301", 2}}},
        {[](User& user) { user.customs[75].stars = 1; }, {}},
        {[](User& user) { user.customs[4].bestScore = 900; }, {{"400302", 900}}},
        {[](User& user) { user.customs[4].bestScore = 800; }, {}},
        {[](User& user) { user.customs[4].rankBox = user.customs[4].spareFlag = true; },
         {{"400303", true}, {"400018", true}}},
        {[](User& user) { user.customs[4].rankBox = user.customs[4].spareFlag = false; }, {{"400303", false}}},
        {[](User& user) { user.customs[76] = {.customId = 76, .stars = 3, .customDate = {}}; }, {}},
    };
    for (const auto& [change, written] : cases) {
        // Each row starts from a freshly loaded record, so a change that was refused before can't
        // leak into the next comparison.
        User user = data().getUserInfo();
        change(user);
        EXPECT_EQ(changesOf(user), written);
    }
    EXPECT_EQ(data().getUserInfo().furthestCustom, 51);
    // The row above set only the level; the attack has followed it.
    EXPECT_EQ(data().getUserInfo().fruits.at(Enum_FruitName::Pear).fruitDate.attack, 400);
}

TEST_F(Profile, ASecondStartKeepsWhatWasSavedAndForgetsTheRest) {
    S_UserInfo user = data().getUserInfo();
    user.copper = 5;
    user.vip = true;
    user.gameMode = GameMode::Timed;
    data().setUserInfo(user);
    S_GuideInfo guide = data().getGuideInfo();
    guide.flag712 = false;
    guide.step = 4;
    data().setGuideInfo(guide);
    // The game mode and the guide's step last as long as the program runs. They are read back here
    // first, so that their reset after restart() is known to come from the restart and not from
    // the setter.
    EXPECT_EQ(data().getUserInfo().gameMode, GameMode::Timed);
    EXPECT_EQ(data().getGuideInfo().step, 4);
    restart();

    user = data().getUserInfo();
    EXPECT_EQ(user.copper, 5);
    EXPECT_EQ(user.fruits.at(Enum_FruitName::Pear).fruitDate.price100, 2160);
    EXPECT_EQ(user.gameMode, GameMode::Campaign);
    EXPECT_FALSE(data().getGuideInfo().flag712);
    EXPECT_TRUE(data().getGuideInfo().flag711);
    EXPECT_EQ(data().getGuideInfo().step, 1);
}

TEST_F(Profile, APurchaseReachesTheDiskWholeOrNotAtAll) {
    S_UserInfo user = data().getUserInfo();
    const Values before = store().getValues();
    user.copper -= 300;
    user.fruits[Enum_FruitName::Pear].count += 10;
    data().setUserInfo(user);

    // Without the current file the load falls back to the one before it. That one must hold
    // neither the lower copper nor the added pears; had the two been flushed one after the other,
    // it would hold one of them.
    std::filesystem::remove(saveFile());
    restart();
    EXPECT_EQ(store().getValues(), before);
}

TEST_F(Profile, PowerAndItsTimeAreNeverSavedApart) {
    S_UserInfo user = data().getUserInfo();
    user.power = 12;
    user.powerTime = 600;
    data().setUserBaseInfo(user);
    // setUserBaseInfo() leaves both power values as they were, although the record it gets has new
    // ones; setMoneyAndProps() writes the two together.
    EXPECT_EQ(std::pair(store().getInt("3"), store().getInt("604")), std::pair(30, 0));
    data().setMoneyAndProps(user);
    EXPECT_EQ(std::pair(store().getInt("3"), store().getInt("604")), std::pair(12, 600));
}

TEST_F(Profile, OnlyLevelsWithThreeStarsCountTowardsTheirBonus) {
    writeAsset("json/Customs.json", R"({"chapters": [{"total_id": 1, "bonuses": 2}, {"total_id": 2, "bonuses": 2},
                                                     {"total_id": 4, "bonuses": 2}, {"total_id": 5}]})");
    S_UserInfo user = data().getUserInfo();
    // Levels 1 and 2 have three stars and a bonus. Level 4 has a bonus but one star too few, and
    // level 5 has the stars but no bonus, so neither counts.
    for (const int level : {1, 2, 5}) user.customs[level].stars = 3;
    user.customs[4].stars = 2;
    // A figure set by hand must not survive: the bonuses are worked out from the stars, so Gold is
    // back at 0 among the seven zeros.
    user.bonuses[Enum_Bonuses::Gold] = 9;
    data().setUserInfo(user);

    const auto bonuses = data().getUserInfo().bonuses;
    EXPECT_THAT(bonuses, testing::Contains(testing::Pair(testing::_, 0)).Times(7));
    EXPECT_EQ(bonuses.at(Enum_Bonuses::Attack), 2);
    restart();
    EXPECT_EQ(data().getUserInfo().bonuses, bonuses);
}

}  // namespace
}  // namespace peach
