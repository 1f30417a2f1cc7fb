/*
 * Raises the whirlwinds of two bosses and runs each through its life. `raise` turns a skill's
 * pattern into one or three of them and enters them in the battle's list of barriers. `initInfo`
 * places a tornado, except for the fiery type, sets it drifting unless it is a standing one, and
 * starts the fading action. That action ends in `freeMemory`, which takes it off the list again.
 */
#include "enemies/bosses/Tornado.h"

#include <array>

#include "battle/field/Field.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Levels.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr int kLeftmost = 50;
constexpr int kRightmost = 430;
constexpr Rect kColumn{{-30, 0}, {60, 100}};
constexpr float kLifeSeconds = 5;
constexpr int kBodyZ = 2;

constexpr std::array kFieryLanes{314.f, 374.f, 434.f};
constexpr float kLowestRoaming = field::kFenceLine + 20;
constexpr int kRoamingHeight = 210;

constexpr int kStandingCount = 3;
constexpr float kClearBelowCaster = 50;
constexpr float kClearAboveCaster = 100;

float drawX() {
    // The bound itself is never drawn, so x runs from 50 to 429.
    return static_cast<float>(kLeftmost + randomBelow(kRightmost - kLeftmost));
}

float drawRoamingY() {
    return kLowestRoaming + static_cast<float>(randomBelow(kRoamingHeight));
}

float drawYClearOf(float casterY) {
    while (true) {
        const float y = field::kFenceLine + static_cast<float>(randomBelow(static_cast<int>(field::kHeight)));
        // Draws again while the tornado would stand too near the caster: with her at 400, heights
        // between 350 and 500 are thrown away.
        if (y <= casterY - kClearBelowCaster || y >= casterY + kClearAboveCaster) return y;
    }
}

}  // namespace

void Tornado::raise(Node& layer, Vec2 caster, int pattern) {
    const auto add = [&](Type type) {
        auto* tornado = layer.addChild(make<Tornado>());
        tornado->initInfo({.row = static_cast<int>(caster.y), .col = static_cast<int>(caster.x)}, type);
        battle().barriers.emplace_back(tornado);
        return tornado;
    };
    if (pattern == 2) {
        add(Type::Roaming);
    } else if (pattern == 3) {
        for (int count = 0; count < kStandingCount; ++count) add(Type::Standing);
    } else {
        // `initInfo` leaves this type without a place, so each gets its lane's height and a random
        // x here.
        for (const float y : kFieryLanes) add(Type::Fiery)->setPosition(drawX(), y);
    }
}

void Tornado::initInfo(const S_CustomBarrier& record, Type type) {
    row = record.row;
    col = record.col;
    // A draw is spent here on nothing. The draws after it, and so the rest of the battle's chances, count on it.
    randomNumber();
    if (type == Type::Roaming) setPosition({drawX(), drawRoamingY()});
    if (type == Type::Standing) setPosition({drawX(), drawYClearOf(static_cast<float>(row))});
    if (type != Type::Standing) {
        direction = randomBelow(2) == 1 ? Enum_MonsterAi::Left : Enum_MonsterAi::Right;
        schedule(&Tornado::move, field::kTick);
    }
    blockBox = createBoundingBox({});
    hitBox = createBoundingBox(kColumn);

    const auto boss = type == Type::Fiery ? Enum_MonsterName::HongHaiEr : Enum_MonsterName::BaiGuJing;
    body = addArmatureToParent(make<Armature>(GameDateManager::getMonsterNameStr(boss), "tornado"), this, kBodyZ);
    body->setOpacity(0);
    // One second in, 5 at full strength and one out: it lasts 7 seconds.
    body->run(sequence(fadeIn(1), delay(kLifeSeconds), fadeOut(1), call([this] { freeMemory(); })));
}

void Tornado::move() {
    const float step = moveSpeed / field::kTicksPerSecond;
    setX(getX() + (direction == Enum_MonsterAi::Left ? -step : step));
    // It turns after crossing an edge instead of being held at it: the step that passes 50 stands,
    // and the next one leads back.
    if (getX() < kLeftmost) direction = Enum_MonsterAi::Right;
    if (getX() > kRightmost) direction = Enum_MonsterAi::Left;
}

void Tornado::setPosition(float x, float y) {
    place({x, y});
    setZOrder(field::depthAt({x, y}));
    hitBox.follow({x, y});
}

void Tornado::freeMemory() {
    // Done first, while `this` is surely alive to be compared with the entries.
    std::erase(battle().barriers, this);
    Barrier::freeMemory();
}

}  // namespace peach
