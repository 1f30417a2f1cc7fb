#pragma once

#include <vector>

#include "battle/shots/BaseBullet.h"

namespace peach {

/// A shot that explodes, and deals its whole attack to every monster whose feet are near the blast.
class SplashBullet : public BaseBullet {
protected:
    void strike(BaseMonster& monster) override;

private:
    void explosionDetection();

    std::vector<Ref<BaseMonster>> targets;
};

}  // namespace peach
