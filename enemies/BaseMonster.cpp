// How a monster is made, its hit boxes and its states.

#include "enemies/BaseMonster.h"

#include "battle/field/Field.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "enemies/MonsterRules.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr int kBodyZ = 2;
constexpr float kShockSeconds = 0.5f;

}  // namespace

// The order matters: the stats give initNumerical() the kind and the hit box its size, the box is
// laid around the position, and Walk needs a body to play on.
void BaseMonster::initMonster(const S_CustomMoster& record) {
    setPosition(field::monsterPlace(record.row, record.col));
    // A monster may start above the field, and then counts as outside until it walks in.
    isInField = getY() < field::kTop;
    loadStats(record.kind());
    initNumerical();
    createBody(record.kind());
    setState(Enum_MonsterState::Walk);
    setBoundingBox();
}

void BaseMonster::appear(const S_CustomMoster& record, float seconds) {
    setPosition(field::cellCentre(record.row, record.col));
    isInField = true;
    loadStats(record.kind());
    initNumerical();
    createBody(record.kind());
    setBoundingBox();
    heedWarDrums();
    body->play("appear");
    // Until then the state is not Walk, so it stays put. walkOn() rather than setState() covers a
    // monster killed while it appears.
    run(after(seconds, [this] { walkOn(); }));
}

void BaseMonster::loadStats(Enum_MonsterName kind) {
    baseMonsterDate = monsterDate = GameDateManager::getMonsterDate(kind);
}

void BaseMonster::initNumerical() {
    if (battle().isTimed()) {
        const MonsterLayer& march = *battle().monsterLayer;
        monsterDate.hp *= timedHpFactor(march.getWaveLevel(), march.getWaveStep());
        monsterDate.attackInterval *= kTimedIntervalFactor;
    } else {
        monsterDate.hp *= campaignHpFactor(getKind(), battle().userInfo.currentCustom);
    }
    // The scaled values become full strength, so getMaxHp() and the cure limit include the factor:
    // 100 hp at a factor of 1.5 gives 150 in both records.
    baseMonsterDate = monsterDate;
}

void BaseMonster::createBody(Enum_MonsterName look) {
    body = addArmatureToParent(make<Armature>(GameDateManager::getMonsterNameStr(look)), this, kBodyZ);
    body->onFrameEvent(this, &BaseMonster::onFrameEvent);
}

void BaseMonster::setBoundingBox() {
    fitBoundingBox({});
}

void BaseMonster::fitBoundingBox(Size trim, float lift) {
    // With cells of 50 pixels, a monster two cells wide and a trim of 10 gives a box 90 wide,
    // reaching 45 to either side of the feet. halfHeight leaves `lift` out.
    const Size size{monsterDate.width * field::kCell - trim.width, monsterDate.height * field::kCell - trim.height};
    halfWidth = size.width / 2;
    halfHeight = size.height / 2;
    boundingBoxes = {createBoundingBox({{-halfWidth, lift}, size})};
}

void BaseMonster::setPosition(float x, float y) {
    place({x, y});
    // Depth follows the position, so it is renewed with every move, as are the hit boxes. On the
    // first call from initMonster() there are no boxes yet.
    setZOrder(field::depthAt({x, y}) + getDepthBonus());
    for (S_BoundingBox& hitBox : boundingBoxes) hitBox.follow({x, y});
}

bool BaseMonster::touches(const Rect& area) const {
    return std::ranges::any_of(boundingBoxes, [&](const S_BoundingBox& hitBox) { return hitBox.box.intersects(area); });
}

void BaseMonster::setState(Enum_MonsterState next) {
    // Death is final: a late timer or hit cannot revive the monster, nor have its death reported
    // twice from here.
    if (state == Enum_MonsterState::Dead) return;
    state = next;
    switch (state) {
        case Enum_MonsterState::Walk:
            // A frozen monster takes the state but neither plays the walk nor starts stepping.
            if (isHaveBuff(Enum_MonsterBuff::Frozen)) break;
            body->play("walk");
            startMoving();
            break;
        case Enum_MonsterState::Electric:
            halt("electric");
            run(after(kShockSeconds, [this] { walkOn(); }));
            break;
        case Enum_MonsterState::Dead:
            playSound(Sfx::MonsterDeath);
            reportDeath();
            break;
        case Enum_MonsterState::Hurt:
            body->setOpacity(kOpaque);
            halt("hurt");
            talk(Enum_MonsterTalk::Hurt, kSeldom);
            break;
        case Enum_MonsterState::Attack:
            halt("stand");
            // Scheduled for one attack; a further one needs scheduling again.
            scheduleOnce(&BaseMonster::attackTimer, monsterDate.attackInterval);
            break;
        case Enum_MonsterState::Idle:
            halt("idle");
            // halt() leaves actions running, so a pending walkOn(), such as the one from Electric,
            // has to be cancelled here.
            stopAllActions();
            break;
        case Enum_MonsterState::Stand: standStill(); break;
        case Enum_MonsterState::Vertigo:
        case Enum_MonsterState::Inactive: break;
    }
}

void BaseMonster::halt(std::string_view movement) {
    stopMoving();
    body->play(movement);
}

void BaseMonster::standStill() {
    halt("stand");
    stopAllActions();
    body->stopAllActions();
    // Stopping the body's actions may cut a red flash short, so the colour is reset by hand. A
    // slowed monster keeps its blue.
    if (!isHaveBuff(Enum_MonsterBuff::SlowDown)) body->setColor(colors::kWhite);
}

void BaseMonster::walkOn() {
    // `dying` is tested as well as the Dead state, since a delayed call may come while the monster
    // is on its way out.
    if (!dying) setState(Enum_MonsterState::Walk);
}

void BaseMonster::pauseGame() {
    BaseNode::pauseGame();
    // The bubble is paused separately from the monster, and is null while it says nothing.
    if (talkBubble) talkBubble->pause();
}

void BaseMonster::resumeGame() {
    BaseNode::resumeGame();
    if (talkBubble) talkBubble->resume();
}

}  // namespace peach
