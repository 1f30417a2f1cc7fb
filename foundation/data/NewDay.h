#pragma once

#include <ctime>
#include <utility>

#include "foundation/data/UserInfo.h"

namespace peach {

/// Whether `today` is a later calendar day than the player's last counted login.
inline bool isNewDay(const S_UserInfo& user, const std::tm& today) {
    return std::pair(today.tm_year, today.tm_yday) > std::pair(user.lastLoginYear, user.lastLoginDay);
}

}  // namespace peach
