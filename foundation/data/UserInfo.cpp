/*
 * Reads the player's profile so that a missing entry counts as zero or blank without being added
 * to its map; only crediting a battle prop creates an entry.
 */
#include "foundation/data/UserInfo.h"

#include "foundation/data/Amounts.h"
#include "platform/core/Utf8.h"

namespace peach {

std::string nicknameOf(std::string_view text) {
    // The cut comes first: if the leading characters that it keeps read as blank, the result is
    // empty even when letters follow.
    std::string name = utf8::printable(text, kLongestNickname);
    return utf8::isBlank(name) ? std::string() : name;
}

float S_UserInfo::bonusCount(Enum_Bonuses bonus) const {
    const auto found = bonuses.find(bonus);
    return found != bonuses.end() ? found->second : 0;
}

const S_CustomInfo& S_UserInfo::custom(int level) const {
    // Static because the result is a reference, which must outlive the call.
    static const S_CustomInfo blank;
    const auto found = customs.find(level);
    return found != customs.end() ? found->second : blank;
}

void S_UserInfo::credit(Enum_PropsName goods, int amount) {
    if (goods == Enum_PropsName::Copper) {
        addTo(copper, amount);
    } else if (goods == Enum_PropsName::Gold) {
        addTo(gold, amount);
    } else if (isBattleProp(goods)) {
        props[goods] = {goods, saturatingAdd(props[goods].count, amount)};
    }
}

}  // namespace peach
