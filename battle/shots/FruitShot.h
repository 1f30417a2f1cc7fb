#pragma once

#include <string_view>

#include "battle/field/BaseNode.h"
#include "battle/launcher/Aim.h"
#include "battle/shots/BulletEnums.h"
#include "foundation/data/Fruits.h"

namespace peach {

/// A fruit in flight, in a battle or a mini-game: it flies straight and bounces off the side walls.
/// What it can hit, and what comes of that, is left to the game.
class FruitShot : public BaseNode {
public:
    /// Registers all that shooting that fruit shows: the fruit in the launcher, its shot, and the effects of shots.
    static void loadAnimations(Enum_FruitName fruit);

    /// Starts the flight. The caller then places the shot and adds it to its layer.
    virtual void initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind);

    using Node::setPosition;
    void setPosition(float x, float y) override;

    /// How far a shot flies in a tick, along a direction of length 1.
    static float stepOf(Enum_BulletState kind);

    /// Whether a shot there turns round before its next step.
    static bool isAtWall(Vec2 position);

    static constexpr float kWidth = 44;

protected:
    /// Runs after every step of the flight.
    virtual void collisionDetection() = 0;

    /// The movement of the glow around a heavy shot.
    virtual std::string_view getGlow() const { return "storage_1"; }

    /// Centres a square hit box on the shot.
    void createBoundingBox(float width);

    /// Ends the flight: the fruit goes, its glow plays `fading`, and the shot frees itself after `seconds`.
    void vanish(std::string_view fading, float seconds);

    /// The hit effect plays a little ahead of the shot, towards what it hit.
    void placeHitPoint(Vec2 target);

    bool isFlying() const { return moveState == Enum_BulletMoveState::Fly; }
    bool isHeavy() const { return bulletState != Enum_BulletState::Normal; }
    Vec2 getDirection() const { return {dirX, dirY}; }

    S_FruitInfo fruitInfo;
    Enum_BulletState bulletState = Enum_BulletState::Normal;
    Enum_BulletMoveState moveState = Enum_BulletMoveState::Fly;
    Rect boundingBox;
    Vec2 hitPoint;
    Ref<Armature> body;

private:
    void move();

    Rect boxOffset;
    float dirX = 0;
    float dirY = 1;
    float rotation = 0;
    Ref<Armature> effect;
};

}  // namespace peach
