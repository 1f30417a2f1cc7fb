#include "battle/field/TangSeng.h"

#include <optional>

#include "battle/field/Field.h"
#include "battle/field/SpeechBubble.h"
#include "battle/scene/GameScene.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/nodes/ProgressBar.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr float kHp = 50;
constexpr Rect kBoxOffset{{-25, 0}, {50, 60}};

constexpr float kTalkInterval = 5;
constexpr int kSayings = 7;
constexpr int kBubbleRocks = 3;

/// How he is shown: the height at which his feet are drawn, if it is not his own, and the places of his health and his
/// words about them.
struct Look {
    std::optional<float> feet;
    Vec2 hpBar;
    Vec2 bubble;
};

/// The kerb before the foot of the fence's picture.
constexpr float kFenceFoot = field::kFenceLine - 45;

/// Out on the field he is drawn where he stands, his health below him and his words above.
constexpr Look kOnField{{}, {0, -10}, {0, 90}};

/// Behind the fence the rules keep him further back than the eye needs, where the fruits that wait for the launcher
/// would hide him. He is shown at the foot of the fence instead, his health over his head, clear of their tops, and his
/// words above that.
constexpr Look kBehindFence{kFenceFoot, {0, 84}, {0, 100}};

const Look& lookAt(float y) {
    return y < field::kFenceLine ? kBehindFence : kOnField;
}

}  // namespace

TangSeng::TangSeng() : BaseAttackBarrier(Kind::TangSeng, kHp, kBoxOffset) {}

void TangSeng::init() {
    figure = addChild(make<Node>());
    body = addArmatureToParent(make<Armature>("tangseng"), figure);
    body->onFrameEvent(this, &TangSeng::onFrameEvent);
    stand();

    hpBarFrame = figure->addChild(make<Sprite>("tangseng/tangSengHp_1.png"));
    hpBar = hpBarFrame->addChild(make<ProgressBar>("tangseng/tangSengHp_2.png"));
    hpBar->setAnchor(anchor::kBottomLeft);

    schedule(&TangSeng::talkTimer, kTalkInterval);
}

void TangSeng::setPosition(float x, float y) {
    BaseAttackBarrier::setPosition(x, y);
    if (!figure) return;
    const Look& look = lookAt(y);
    figure->setPosition({0, look.feet ? *look.feet - y : 0});
    hpBarFrame->setPosition(look.hpBar);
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
    figure->addChildAt(lookAt(getY()).bubble, make<Sprite>(saying))
        ->run(sequence(repeat(kBubbleRocks, rockBubble()), removeSelf()));
}

void TangSeng::onFrameEvent(std::string_view event) {
    if (event == "hurtEnd") stand();
}

}  // namespace peach
