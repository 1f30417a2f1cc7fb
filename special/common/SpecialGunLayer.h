#pragma once

#include "battle/launcher/BaseGunLayer.h"
#include "special/common/SpecialBullet.h"

namespace peach {

class SpecialGamingDate;

/// The player's side of a mini-game. It turns touches into shots of the one fruit on trial.
class SpecialGunLayer : public BaseGunLayer {
public:
    explicit SpecialGunLayer(SpecialGamingDate& state) : game(state) {}

    void init() override;
    void resumeGame() override;
    void launch(Enum_BulletState kind, const Aim& aim) override;

protected:
    virtual BaseGun* createGun() = 0;
    virtual SpecialBullet* createBullet() = 0;

private:
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    std::vector<Ref<BaseNode>> getGameObjects() const override;

    bool isOutOfFruit() const;

    SpecialGamingDate& game;
};

/// The launcher layer of the game whose play state is `State`.
template <class State, class Launcher, class Bullet>
class GunLayerOf : public SpecialGunLayer {
public:
    explicit GunLayerOf(State& state) : SpecialGunLayer(state) {}

protected:
    BaseGun* createGun() override { return make<Launcher>(*this); }
    Bullet* createBullet() override { return make<Bullet>(State::getInstance()); }
};

}  // namespace peach
