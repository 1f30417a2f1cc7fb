#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/Props.h"

namespace peach {

struct S_UserInfo;

/// The size of a random reward: that of the silver shake and box, or of the golden ones.
enum class Enum_DropType { Silver = 1, Gold = 2 };

/// The random rewards of the money tree and the reward boxes, the rank titles, and the wall clock in the forms that the
/// screens use.
class GetRandomGoods {
public:
    GetRandomGoods() = delete;

    /// Copper, gold or a battle prop, whatever the size. A `better` roll doubles the chance of gold.
    static Enum_PropsName randomGetReward(Enum_DropType size, bool better);

    /// Rolls how much of it is won.
    static int getRewardNum(Enum_DropType size, Enum_PropsName reward);

    /// Rolls how much of it is won, credits that and saves the profile.
    static int getRewardNum(Enum_DropType size, Enum_PropsName reward, S_UserInfo& user);

    /// The icon of a reward, or the empty text for what is never one.
    static std::string getPropsFile(Enum_PropsName reward);

    /// The title, 1 to 8, that goes with a leaderboard rank. Rank 0 is no rank.
    static int getNameIndex(int rank);

    /// The local calendar time.
    static std::tm getSystemTime();

    /// Seconds since the epoch, which outgrow 32 bits in 2038.
    static std::int64_t getSystemSecond();

    /// Milliseconds that wrap round: only the difference of two nearby readings means anything.
    static int getLocalTime();

    /// The two texts joined, and cut after 99 bytes.
    static std::string linkChar(std::string_view first, std::string_view second);

    /// The pieces between the separators, empty ones included.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
};

}  // namespace peach
