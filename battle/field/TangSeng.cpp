#include "battle/field/TangSeng.h"

#include "battle/field/SpeechBubble.h"
#include "battle/scene/GameScene.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/nodes/ProgressBar.h"

namespace peach {
namespace {

constexpr float kHp = 50;
constexpr Rect kBoxOffset{{-25, 0}, {50, 60}};
constexpr Vec2 kHpBarPlace{0, -10};

constexpr float kTalkInterval = 5;
constexpr int kSayings = 7;
constexpr Vec2 kBubblePlace{0, 90};
constexpr int kBubbleRocks = 3;

}  // namespace

TangSeng::TangSeng() : BaseAttackBarrier(Kind::TangSeng, kHp, kBoxOffset) {}

void TangSeng::init() {
    body = addArmatureToParent(make<Armature>("tangseng"), this);
    body->onFrameEvent(this, &TangSeng::onFrameEvent);
    stand();

    Sprite* frame = addChildAt(kHpBarPlace, make<Sprite>("tangseng/tangSengHp_1.png"));
    hpBar = frame->addChild(make<ProgressBar>("tangseng/tangSengHp_2.png"));
    hpBar->setAnchor(anchor::kBottomLeft);

    schedule(&TangSeng::talkTimer, kTalkInterval);
}

void TangSeng::hurt(int damage) {
    playSound(Sfx::TangSengHurt);
    loseHp(damage);
    hpBar->setPercent(getHp() / getMaxHp() * 100);
    if (isStanding()) body->play("hurt");
}

void TangSeng::dead() {
    battle().gameScene->gameIsEnd(false);
    BaseAttackBarrier::dead();
}

void TangSeng::stand() {
    body->play(randomBelow(2) == 0 ? "stand_1" : "stand_2", Loop::Forever);
}

void TangSeng::talkTimer() {
    const std::string saying = Tool::formatString("tangseng/talk_%d.png", randomBelow(kSayings) + 1);
    addChildAt(kBubblePlace, make<Sprite>(saying))->run(sequence(repeat(kBubbleRocks, rockBubble()), removeSelf()));
}

void TangSeng::onFrameEvent(std::string_view event) {
    if (event == "hurtEnd") stand();
}

}  // namespace peach
