/*
 * Checks the rules for power points, the start of a new day, rewards, titles and text splitting
 * against worked numbers. The power and day tests pass the time in and build their own user, so
 * the real clock plays no part in them. The reward tests roll many times after a fixed seed and
 * compare shares and ranges, and the last of them follows a reward from the user into the store.
 */
#include <limits>
#include <set>

#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/NewDay.h"
#include "foundation/data/Power.h"
#include "platform/core/Random.h"
#include "tests/support/SandboxTest.h"

namespace peach {
namespace {

using testing::FieldsAre;

constexpr std::int64_t kNow = 1'700'000'000;
/// New Year's Day of 2040, when the seconds since the epoch no longer fit 32 bits.
constexpr std::int64_t kIn2040 = 2'208'988'800;

// The time is given as an age, so a negative secondsAgo puts the power time after now.
S_UserInfo withPower(int points, std::int64_t secondsAgo, std::int64_t now = kNow) {
    S_UserInfo user;
    user.power = points;
    user.powerTime = now - secondsAgo;
    return user;
}

TEST(Power, GrowsAPointEveryFiveMinutesHoweverOftenItIsCredited) {
    struct Case {
        int power, secondsAgo, grown;
        power::Countdown countdown;
    };
    // Growth stops at 30 points, but a user who already has more, such as 55, keeps them. With 10
    // points and 3070 seconds, ten spans of 300 are used up and 70 seconds remain, so the next
    // point is 230 seconds away, or 3:50. Reaching 30 takes nine more spans after that: 2930
    // seconds, or 48:50.
    const Case cases[] = {
        {29, 299, 29, {0, 1, 0, 1}},
        {29, 300, 30, {}},
        {10, 3070, 20, {3, 50, 48, 50}},
        {0, 0, 0, {5, 0, 150, 0}},
        {10, -9000, 10, {5, 0, 100, 0}},
        {3, kNow, 30, {}},
        {55, 9000, 55, {}},
    };
    for (const std::int64_t now : {kNow, kIn2040}) {
        for (const Case& expected : cases) {
            S_UserInfo user = withPower(expected.power, expected.secondsAgo, now);
            power::regenerate(user, now);
            // The second call must change nothing: the 70 seconds left over may be neither lost
            // nor counted again.
            power::regenerate(user, now);
            EXPECT_EQ(user.power, expected.grown) << now << ' ' << expected.secondsAgo;
            EXPECT_EQ(power::countdown(user, now), expected.countdown) << now << ' ' << expected.secondsAgo;
        }
    }

    // A save file may hold any time at all.
    S_UserInfo user = withPower(3, 0);
    // The distance from this time to now does not fit a signed 64-bit number, so a plain
    // subtraction would overflow.
    user.powerTime = std::numeric_limits<std::int64_t>::min();
    power::regenerate(user, kNow);
    EXPECT_EQ(user.power, 30);
}

TEST(Power, AClockThatReadsEarlierThanThePowerTimeStartsTheNextPointFromNow) {
    constexpr std::int64_t kYear = 365 * 24 * 3600;
    S_UserInfo user = withPower(3, -kYear);
    EXPECT_TRUE(power::restartIfClockIsBehind(user, kNow));
    EXPECT_EQ(std::pair(user.power, user.powerTime), std::pair(3, kNow));
    EXPECT_FALSE(power::restartIfClockIsBehind(user, kNow));

    // Two hours hold 24 spans of 300 seconds, and 3 + 24 = 27. With the power time still a year
    // ahead, nothing would have grown.
    power::regenerate(user, kNow + 2 * 3600);
    EXPECT_EQ(user.power, 27);
}

TEST(Power, AChangeRestartsTheClockUnlessItIsRefused) {
    S_UserInfo user = withPower(4, 100);
    EXPECT_FALSE(power::change(user, -5, kNow));
    EXPECT_FALSE(power::change(user, 0, kNow));
    EXPECT_EQ(std::pair(user.power, user.powerTime), std::pair(4, kNow - 100));

    EXPECT_TRUE(power::change(user, -4, kNow));
    // A gain may pass the 30 points at which growth stops.
    EXPECT_TRUE(power::change(user, 55, kNow));
    EXPECT_EQ(std::pair(user.power, user.powerTime), std::pair(55, kNow));
}

TEST(NewDay, OnlyALaterCalendarDayIsNew) {
    S_UserInfo user;
    user.lastLoginYear = 124;
    user.lastLoginDay = 100;
    // tm_yday counts from 0, so day 0 of year 125 follows day 100 of 124. The year decides first,
    // or day 300 of 123 would count as new.
    for (const auto& [year, day, isNew] :
         {std::tuple(124, 100, false), {124, 101, true}, {124, 99, false}, {125, 0, true}, {123, 300, false}}) {
        std::tm today{};
        today.tm_year = year;
        today.tm_yday = day;
        EXPECT_EQ(isNewDay(user, today), isNew) << year << ' ' << day;
    }
}

using Rewards = SandboxTest;

TEST_F(Rewards, ABetterRollTradesCopperForGold) {
    constexpr int kRolls = 40'000;
    seedRandom(1);
    for (const bool better : {false, true}) {
        std::map<Enum_PropsName, double> percent;
        for (int roll = 0; roll < kRolls; ++roll) {
            // Each roll adds 100 / 40,000 = 0.0025, so the sums are percentages.
            percent[GetRandomGoods::randomGetReward(Enum_DropType::Silver, better)] += 100.0 / kRolls;
        }
        EXPECT_NEAR(percent[Enum_PropsName::Copper], better ? 50 : 60, 0.6);
        EXPECT_NEAR(percent[Enum_PropsName::Gold], better ? 20 : 10, 0.6);
        for (const Enum_PropsName prop : kBattleProps) EXPECT_NEAR(percent[prop], 5, 0.5);
    }
}

TEST_F(Rewards, AmountsCoverTheirRangeAndNoMore) {
    const auto range = [](Enum_DropType size, Enum_PropsName reward) {
        std::set<int> amounts;
        // The 3112 amounts from 1888 to 4999 get about 16 rolls each on average, enough to expect
        // both ends to turn up.
        for (int roll = 0; roll < 50'000; ++roll) amounts.insert(GetRandomGoods::getRewardNum(size, reward));
        return std::pair(*amounts.begin(), *amounts.rbegin());
    };
    seedRandom(1);
    EXPECT_THAT(range(Enum_DropType::Gold, Enum_PropsName::Copper), FieldsAre(1888, 4999));
    EXPECT_THAT(range(Enum_DropType::Silver, Enum_PropsName::Gold), FieldsAre(5, 9));
    EXPECT_THAT(range(Enum_DropType::Gold, Enum_PropsName::Repair), FieldsAre(3, 3));
    EXPECT_THAT(range(Enum_DropType::Gold, Enum_PropsName::Power), FieldsAre(0, 0));
    EXPECT_THAT(range(Enum_DropType{}, Enum_PropsName::Copper), FieldsAre(0, 0));
}

TEST_F(Rewards, AWonRewardIsCreditedAndSaved) {
    S_UserInfo user = GameDateManager::getInstance().getUserInfo();
    // Passing the user as well makes the call credit the reward, which the store must then show.
    EXPECT_EQ(GetRandomGoods::getRewardNum(Enum_DropType::Silver, Enum_PropsName::Mammon, user), 1);
    const int copper = GetRandomGoods::getRewardNum(Enum_DropType::Gold, Enum_PropsName::Copper, user);
    EXPECT_EQ(store().getInt("600500"), 1);
    EXPECT_EQ(store().getInt("1"), 1000 + copper);
}

TEST(Titles, FollowTheRank) {
    // Ranks of 0 and below share title 8 with the ranks beyond 1000.
    for (const auto& [rank, title] :
         {std::pair(0, 8), {-1, 8}, {1, 1}, {3, 3}, {4, 4}, {10, 4}, {11, 5}, {500, 6}, {1000, 7}, {1001, 8}}) {
        EXPECT_EQ(GetRandomGoods::getNameIndex(rank), title) << rank;
    }
}

TEST(Texts, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(GetRandomGoods::split("a::::b::", "::"), testing::ElementsAre("a", "", "b", ""));
}

}  // namespace
}  // namespace peach
