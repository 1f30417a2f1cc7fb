/*
 * Gives the bull twenty seconds from its arrival; if it still lives then, it plays its exit and is
 * freed by the event that ends it.
 */
#include "enemies/walkers/BaoXiangNiuMo.h"

namespace peach {
namespace {

constexpr float kVisitSeconds = 20;

}  // namespace

void BaoXiangNiuMo::onArrival() {
    scheduleOnce(&BaoXiangNiuMo::dissappearTimer, kVisitSeconds);
}

void BaoXiangNiuMo::dissappearTimer() {
    setDying(true);
    setState(Enum_MonsterState::Stand);
    setState(Enum_MonsterState::Inactive);
    body->play("dissappear");
    leaveUnreported();
}

void BaoXiangNiuMo::onFrameEvent(std::string_view event) {
    if (event == "dissappearEnd") return freeMemory();
    WanderingMonster::onFrameEvent(event);
}

void BaoXiangNiuMo::dead(Enum_FruitName fruit, DeathManner manner) {
    // Otherwise the timer could fire during the death and start the exit over it.
    unschedule(&BaoXiangNiuMo::dissappearTimer);
    WanderingMonster::dead(fruit, manner);
}

}  // namespace peach
