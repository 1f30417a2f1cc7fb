#pragma once

#include "enemies/projectiles/FallingBullet.h"

namespace peach {

/// The archer's arrow.
class GongJianShouBullet final : public FallingBullet {
public:
    GongJianShouBullet();

private:
    void land(Target target) override;
};

/// The fire chariot's fireball.
class HuoYanZhanCheBullet final : public FallingBullet {
public:
    HuoYanZhanCheBullet();

private:
    void land(Target target) override;
};

/// Golden Horn's shot.
class JinJiaoBullet final : public FallingBullet {
public:
    JinJiaoBullet();

private:
    void land(Target target) override;
};

/// Red Boy's slow breath of fire.
class HongHaiErBullet final : public FallingBullet {
public:
    HongHaiErBullet();

private:
    void land(Target target) override;
};

}  // namespace peach
