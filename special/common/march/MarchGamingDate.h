#pragma once

#include <algorithm>

#include "platform/core/Random.h"
#include "special/common/SpecialGamingDate.h"

namespace peach {

class Barrier;
class MarchingMonster;

/// The play state of the two games in which a formation marches on the fence: bowling and colour matching.
class MarchGamingDate : public SpecialGamingDate {
public:
    void clearField() override;

    std::vector<Ref<MarchingMonster>> waitingMonsters;  ///< still above the field
    std::vector<Ref<MarchingMonster>> fieldMonsters;    ///< alive on it, and so within reach of a shot
    std::vector<Ref<Barrier>> barriers;

protected:
    using SpecialGamingDate::SpecialGamingDate;
    ~MarchGamingDate() = default;
};

/// One of the first ten chapters, by chance. There must be at least one.
template <class Chapter>
const Chapter& drawChapter(const std::vector<Chapter>& chapters) {
    constexpr int kChaptersInPlay = 10;
    return chapters[randomBelow(std::min(static_cast<int>(chapters.size()), kChaptersInPlay))];
}

}  // namespace peach
