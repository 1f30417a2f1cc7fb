#pragma once

#include "enemies/BaseMonster.h"
#include "foundation/data/GuideInfo.h"

namespace peach {

/// A practice target. It stands still, takes no damage, and dies only of what the tutorial's step is teaching. Its
/// death earns nothing; it tells the overlay to go on.
class GuideMonster final : public BaseMonster {
public:
    void initMonster(const S_CustomMoster& record) override;
    void setState(Enum_MonsterState next) override;
    void setBuff(Enum_MonsterBuff buff) override;
    void hurt(const S_FruitDate& fruit, Enum_BulletState shot, Vec2 direction) override;
    void hurt(Enum_PropsName prop) override;
    void freeMemory() override;

private:
    void onFrameEvent(std::string_view event) override;
    void talk(Enum_MonsterTalk kind, float /*chance*/) override { talk(kind); }
    void talk(Enum_MonsterTalk kind);
    void flinch();

    S_GuideInfo guideInfo;
};

}  // namespace peach
