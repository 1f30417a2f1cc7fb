/*
 * Runs the enemies' side of a battle: it builds a hidden column of monsters above the field,
 * lowers it tick by tick, and sets a monster walking once it crosses a line. Setup fills the
 * column from the level's records, or from the waves in timed mode, and startMarch then starts the
 * timer that drives the slide. In timed mode that timer also asks for the next wave; otherwise it
 * stops itself when the column is empty. What monsters summon or throw comes in apart from the
 * column, through addMonster.
 */
#include "battle/scene/MonsterLayer.h"

#include <algorithm>

#include "battle/field/Fence.h"
#include "battle/field/Field.h"
#include "battle/field/TangSeng.h"
#include "battle/hud/GameIconLayer.h"
#include "battle/props/DropProp.h"
#include "battle/props/PropsLayer.h"
#include "battle/scene/GameScene.h"
#include "battle/state/GamingDate.h"
#include "enemies/bosses/JvCha.h"
#include "enemies/bosses/NiuMoWang.h"
#include "enemies/bosses/Tornado.h"
#include "enemies/projectiles/BaseMonsterBullet.h"
#include "foundation/data/GuideInfo.h"
#include "foundation/ui/Routes.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr float kPitchforkY = 384;
constexpr int kPropsLayerZ = 99'999'999;

constexpr float kWalkLine = 714;  ///< below it a monster of the column walks by itself
constexpr float kHurriedSlide = 50;
constexpr float kCalmSlide = 20;
// In timed mode the next wave comes once fewer than this many are on the field, so at three left
// and not yet at four.
constexpr std::size_t kFewMonsters = 4;
constexpr std::size_t kCrowd = 7;

constexpr int kFullCure = 1000;
constexpr float kRepairEffectY = 114;

/// Where something that a boss throws comes down: at the boss's x, but clear of the walls.
Vec2 thrownFrom(Vec2 boss, float y) {
    // A boss at x 30 throws from 80 and one at 450 from 400; between the two limits x stays as it
    // is.
    return {std::clamp(boss.x, 80.f, 400.f), y};
}

Vec2 wholePixels(Vec2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

}  // namespace

void MonsterLayer::init() {
    battle().monsterLayer = this;
    customDate = battle().getLevel();
    propsLayer = addChild(make<PropsLayer>(), kPropsLayerZ);
    initMonster();
    placeTangSeng();
    for (int section = 0; section < field::kFenceSections; ++section) buildFence(section);
}

void MonsterLayer::pauseGame() {
    BaseLayer::pauseGame();
    for (BaseNode* object : getGameObjects()) object->pauseGame();
    for (Fence* fence : battle().fences) fence->pause();
    propsLayer->pauseGame();
}

void MonsterLayer::resumeGame() {
    BaseLayer::resumeGame();
    for (BaseNode* object : getGameObjects()) object->resumeGame();
    for (Fence* fence : battle().fences) fence->resume();
    propsLayer->resumeGame();
}

/// Everything on the field, the dying included. Only the drops go on collecting themselves during a pause.
std::vector<BaseNode*> MonsterLayer::getGameObjects() const {
    // The smoke clouds come from the battle's own list, the rest from this layer's children.
    std::vector<BaseNode*> objects(battle().smokeClouds.begin(), battle().smokeClouds.end());
    for (Node* child : getChildren()) {
        auto* object = dynamic_cast<BaseNode*>(child);
        if (object && !dynamic_cast<DropProp*>(object)) objects.push_back(object);
    }
    return objects;
}

void MonsterLayer::freeMemory() {
    // The timer goes first, so that no tick runs on a column that is being freed.
    unschedule(&MonsterLayer::monsterMoveTimer);
    propsLayer->freeMemory();
    // The member is emptied before the first monster is freed, while the exchanged list keeps its
    // references until the loop is done.
    for (BaseMonster* monster : std::exchange(columnMonsters, {})) monster->freeMemory();
    BaseLayer::freeMemory();
}

// Setting up the field.

void MonsterLayer::initMonster() {
    // This runs again for a new wave, so the marks of the last column must go even if the new one
    // turns out empty.
    firstMonster = topMonster = nullptr;
    for (const S_CustomMoster& record : battle().isTimed() ? waves.drawFormation() : customDate.monsters) {
        if (isBoss(record.kind())) {
            // A boss gets no place in the column. Only its kind is kept, and a later boss record
            // replaces an earlier one.
            heldBoss = record.kind();
        } else {
            lineUp(record);
        }
    }
    if (columnMonsters.empty()) return;

    firstMonster = columnMonsters.front();
    // The highest monster arrives last, so its way down measures the progress of the whole column.
    topMonster = *std::ranges::max_element(columnMonsters, {}, &BaseMonster::getY);
    columnStartY = topMonster->getY();
}

// A monster of the column stands in two lists at once: columnMonsters for the slide, and the
// battle's waitingMonsters. A record that yields no monster is left out of both.
void MonsterLayer::lineUp(const S_CustomMoster& record) {
    BaseMonster* monster = addMonster(record);
    if (!monster) return;
    monster->setState(Enum_MonsterState::Idle);
    monster->setVisible(false);
    columnMonsters.emplace_back(monster);
    battle().waitingMonsters.emplace_back(monster);
}

BaseMonster* MonsterLayer::addMonster(const S_CustomMoster& record) {
    BaseMonster* monster = BaseMonster::createMonster(record);
    return monster ? addChild(monster) : nullptr;
}

void MonsterLayer::placeTangSeng() {
    for (const S_CustomBarrier& record : customDate.barriers) {
        if (record.id != S_CustomBarrier::kTangSeng) continue;
        battle().attackBarriers.emplace_back(addChildAt(field::cellCentre(record.row, record.col), make<TangSeng>()));
    }
}

void MonsterLayer::buildFence(int section) {
    auto* fence = make<Fence>();
    fence->initInfo(section, field::kFenceHp, battle().userInfo.ironFence);
    battle().fences.emplace_back(addChild(fence, field::kFenceDepth));
    // A section built during a pause has missed the round of pauseGame and would otherwise run on.
    if (isPaused()) fence->pause();
}

void MonsterLayer::repairFence(int section) {
    // A standing section is cured by a fixed amount and a missing one is built; the effect plays
    // in both cases.
    if (Fence* standing = battle().findFence(section)) {
        standing->cure(kFullCure);
    } else {
        buildFence(section);
    }

    const Vec2 place{field::fencePlace(section).x, kRepairEffectY};
    auto* effect = addArmatureAt(place, make<Armature>("skillAnimation", "repair_1"), this, field::kFenceDepth + 1);
    effect->setAnchor(anchor::kBottom);
    effect->run(after(2.5f, [this, effect] { removeArmatureFromParent(effect); }));
}

// The march.

void MonsterLayer::startMarch() {
    schedule(&MonsterLayer::monsterMoveTimer, field::kTick);
}

void MonsterLayer::monsterMoveTimer() {
    const bool isTimed = battle().isTimed();
    // The new column is set up before the slide, so it already moves in this tick.
    if (isTimed && columnMonsters.empty() && battle().fieldMonsters.size() < kFewMonsters) startNextWave();
    if (!columnMonsters.empty()) slideColumn();
    if (isTimed) return;

    if (columnMonsters.empty()) {
        // Without a top monster the progress reads 0, which the loading bar gets below as its last
        // value.
        topMonster = nullptr;
        unschedule(&MonsterLayer::monsterMoveTimer);
        // A level may have no column at all, and then no death will ever ask.
        battle().gameScene->judgeGameIsOver();
    }
    battle().gameIconLayer->setMonsterLoadingBar(getColumnProgress());
}

void MonsterLayer::startNextWave() {
    waves.advance();
    battle().gameIconLayer->announceWave();
    initMonster();
}

void MonsterLayer::slideColumn() {
    // This looks at where the last tick left the monster. Clearing the reference makes the unlock
    // check run only once for a column.
    if (firstMonster && firstMonster->getY() < field::kTop) {
        firstMonster = nullptr;
        battle().gameScene->judgeUnlock();
    }

    // Both speeds are per second: 100 units take 5 seconds at the calm pace, and 2 when the field
    // is clear.
    const float step = (battle().isFieldClear() ? kHurriedSlide : kCalmSlide) / field::kTicksPerSecond;
    for (BaseMonster* monster : columnMonsters) monster->setY(monster->getY() - step);

    const auto hasArrived = [](const BaseMonster* monster) { return monster->getY() < kWalkLine; };
    // The walk has to start before the erase, as the column's list is what names the monsters that
    // have arrived.
    for (BaseMonster* monster : columnMonsters) {
        if (hasArrived(monster)) monster->setState(Enum_MonsterState::Walk);
    }
    const bool isAnyNew = std::erase_if(columnMonsters, hasArrived) > 0;
    // Only a tick that set a monster walking can bring up the finger, and only while the guide is
    // still missing.
    if (isAnyNew && battle().fieldMonsters.size() >= kCrowd && !routes().haveGuide(Enum_GuideState::PvpGuide)) {
        battle().gameIconLayer->showFinger(true);
    }
}

float MonsterLayer::getColumnProgress() const {
    // The share of the way still to go, in percent: a top monster that began 800 above the field's
    // top and is now 200 above it gives 25.
    return topMonster ? (topMonster->getY() - field::kTop) / (columnStartY - field::kTop) * 100 : 0;
}

// What monsters ask for.

void MonsterLayer::summonMonster(Enum_MonsterName kind, Vec2 position) {
    using enum Enum_MonsterName;
    if (kind == DunPai || kind == ShengYing) summonAt(kind, position);
    if (kind == BaiGuZhua) summonAt(kind, thrownFrom(position, field::kCentre.y));
    if (kind != XiaoXiaoRuan) return;
    // Three come at once, to the left, to the right and above: from (100.6, 200.2) they stand at
    // (80, 200), (120, 200) and (100, 240).
    for (const Vec2 offset : {Vec2{-20, 0}, {20, 0}, {0, 40}}) summonAt(kind, wholePixels(position + offset));
}

BaseMonster* MonsterLayer::summonAt(Enum_MonsterName kind, Vec2 position) {
    // The record holds just the kind, so the position has to be set afterwards. The monster enters
    // the field directly, without a turn in the column.
    BaseMonster* monster = addMonster({toInt(kind)});
    if (!monster) return nullptr;
    monster->setPosition(position);
    battle().enterField(monster);
    return monster;
}

void MonsterLayer::monsterReleaseSkill(Enum_MonsterSkill skill, BaseMonster* caster, int arg) {
    switch (skill) {
        case Enum_MonsterSkill::Formation: releaseFormation(); break;
        case Enum_MonsterSkill::Summon: releaseSummons(arg); break;
        case Enum_MonsterSkill::Pitchfork: throwPitchfork(*caster); break;
        case Enum_MonsterSkill::Tornado: Tornado::raise(*this, caster->getPosition(), arg); break;
        default: break;
    }
}

void MonsterLayer::throwPitchfork(BaseMonster& caster) {
    BaseMonster* pitchfork = summonAt(Enum_MonsterName::JvCha, thrownFrom(caster.getPosition(), kPitchforkY));
    static_cast<JvCha*>(pitchfork)->setOwner(dynamic_cast<NiuMoWang*>(&caster));
}

void MonsterLayer::releaseFormation() {
    // These monsters skip the column, so they are neither hidden nor slid down.
    for (const S_CustomMoster& record : battle().isTimed() ? waves.drawSummons() : customDate.summonWave) {
        BaseMonster* monster = addMonster(record);
        if (!monster) continue;
        // It waits first: appearing inside the field then moves it to the other list.
        battle().waitingMonsters.emplace_back(monster);
        monster->setBuff(Enum_MonsterBuff::Appear);
    }
}

void MonsterLayer::releaseSummons(int group) {
    // The draw picks variant 1 or 2 of the group. If the level has no entry for the one drawn,
    // nothing comes, even when the other exists.
    const auto found = customDate.bossSummons.find(bossSummonKey(group, randomBelow(2) + 1));
    if (found == customDate.bossSummons.end()) return;
    for (const S_CustomMoster& record : found->second) {
        if (BaseMonster* monster = addMonster(record)) monster->setBuff(Enum_MonsterBuff::Summon);
    }
}

}  // namespace peach
