#pragma once

#include "enemies/bosses/BaseBossMonster.h"

namespace peach {

/// The Bone Demon. She rises from a heap of bones, and by turns sends a claw at the fence and summons followers.
/// Each time she returns, more of her skills raise tornadoes as well.
class BaiGuJing final : public BaseBossMonster {
public:
    void init() override;

private:
    void emergeFromPortal() override;
    void onFrameEvent(std::string_view event) override;
    void setBoundingBox() override { fitBoundingBox({32, 20}); }

    void riseInSmoke();
    void raiseTornadoesFrom(int leastSkillLevel);

    int skillLevel = 3;
};

}  // namespace peach
