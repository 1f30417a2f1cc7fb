#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The horn wolf. His horn hurries every monster on the field: as he enters, and then again and again from the lower
/// band, where he patrols. He never attacks.
class HaoJiaoLangYao final : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;

private:
    void move() override;
    void onFrameEvent(std::string_view event) override;
    void setBoundingBox() override { fitBoundingBox({38, 20}); }

    void restartHornClock();
    void moveUpSkillTimer();

    bool isBlowing = false;
};

}  // namespace peach
