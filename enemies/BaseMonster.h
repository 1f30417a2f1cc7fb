#pragma once

#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "battle/field/BaseNode.h"
#include "battle/field/BoundingBox.h"
#include "battle/shots/BulletEnums.h"
#include "enemies/MonsterEnums.h"
#include "foundation/data/Fruits.h"
#include "foundation/data/Monsters.h"

namespace peach {

class BaseAttackBarrier;
struct S_CustomMoster;

/// An enemy of the battle. It walks down the field, attacks what stands in its way, takes hits and buffs, talks and
/// dies; its position is the middle of its feet. A kind overrides what it does differently.
class BaseMonster : public BaseNode {
public:
    /// The monster of the record's kind, on its cell. A kind that has no class is logged and gives null.
    static BaseMonster* createMonster(const S_CustomMoster& record);

    virtual void initMonster(const S_CustomMoster& record);
    virtual void setState(Enum_MonsterState next);
    virtual void setBuff(Enum_MonsterBuff buff);

    virtual void hurt(const S_FruitDate& fruit, Enum_BulletState shot, Vec2 direction);
    virtual void hurt(Enum_PropsName prop);
    virtual void heroSkill(Enum_HeroSkillName skill, int value);

    /// The way into `dead`. It does nothing to a monster that is dying, so that no monster dies twice.
    void kill(Enum_FruitName fruit, DeathManner manner);

    /// The level's boss has died, and takes this monster along.
    virtual void bossDead();

    using Node::setPosition;
    void setPosition(float x, float y) override;
    void pauseGame() override;
    void resumeGame() override;

    Enum_MonsterName getKind() const { return monsterDate.name; }
    Enum_MonsterState getState() const { return state; }
    const S_MonsterDate& getMonsterDate() const { return monsterDate; }
    float getHp() const { return monsterDate.hp; }
    float getMaxHp() const { return baseMonsterDate.hp; }
    Vec2 getCentre() const { return getPosition() + Vec2{0, halfHeight}; }
    Armature* getBody() const { return body; }
    const std::vector<S_BoundingBox>& getBoundingBoxes() const { return boundingBoxes; }

    /// Pixels a second, with its buffs.
    virtual float getMonsterMoveSpeed() const;

    bool isHaveBuff(Enum_MonsterBuff buff) const { return buffs.contains(buff); }
    bool isDying() const { return dying; }
    bool touches(const Rect& area) const;

    /// Neither dead nor inactive: props reach it.
    bool isTarget() const { return state != Enum_MonsterState::Dead && state != Enum_MonsterState::Inactive; }

    /// A target that no smoke hides: shots reach it.
    bool isExposed() const { return isTarget() && !isInSmoke; }

    /// Whether a shot of that kind that touches it is a hit. Plain shots pass through a ghost.
    bool isHitBy(Enum_BulletState shot) const {
        return isExposed() && (shot != Enum_BulletState::Normal || getKind() != Enum_MonsterName::YouHun);
    }

protected:
    // Chances that it talks.
    static constexpr float kSeldom = 0.2f;
    static constexpr float kOften = 0.5f;
    static constexpr float kAlways = 1;

    static constexpr float kAppearSeconds = 1;

    // Being made.

    /// Scales the stats to the level or the wave, and keeps them as the monster's full strength.
    virtual void initNumerical();
    virtual void setBoundingBox();
    void loadStats(Enum_MonsterName kind);
    void createBody(Enum_MonsterName look);

    /// In place of `initMonster`, for a kind that comes into being on the field and walks on after `seconds`.
    void appear(const S_CustomMoster& record, float seconds);
    S_BoundingBox createBoundingBox(const Rect& offset) const { return S_BoundingBox::around(getPosition(), offset); }

    /// Gives the monster its one hit box: as large as its cells less `trim`, standing `lift` above its feet.
    void fitBoundingBox(Size trim, float lift = 0);

    /// Added to its depth, for a kind that is drawn over the others.
    virtual int getDepthBonus() const { return 0; }

    // Walking and attacking.

    /// One step, thirty times a second from `startMoving` on.
    virtual void move();
    virtual void attackTimer();
    virtual void onFrameEvent(std::string_view event);

    /// With Down it steps around an obstacle and then walks down again; with Left it patrols, and turns back at one.
    virtual void checkBarrier(Enum_MonsterAi mode);

    /// Tang Seng or the ice wall that it has walked into, if any.
    virtual BaseAttackBarrier* checkAttackBarrier() const;

    void startMoving();
    void stopMoving() { unschedule(&BaseMonster::move); }

    /// Stops walking, and plays the movement instead.
    void halt(std::string_view movement);

    /// Goes back to walking after an interruption, unless it is dying by then.
    void walkOn();
    float getStep() const;

    /// One step left or right, turning at the walls. `mode` is that of `checkBarrier`.
    void stepSideways(Enum_MonsterAi mode);

    // The lower band of the field is where bosses, archers and horns stop their descent and patrol.
    bool isInLowerBand() const;
    void turnToEitherSide();
    void patrol() { stepSideways(Enum_MonsterAi::Left); }

    /// Has the battle carry out a skill of this monster.
    void useSkill(Enum_MonsterSkill skill, int argument = 0);

    /// Puts what comes of this monster, its shield or its splits for instance, onto the field.
    void leaveBehind(Enum_MonsterName kind) const;

    /// Whether its next step is the one that enters the field.
    bool isEnteringField() const;
    bool touchesFence() const;
    void strikeFences(int damage) const;
    void watchForSmoke();

    // Hits and death.

    /// The death itself: `kill` calls it, once. The report must come after whatever the monster leaves behind.
    virtual void dead(Enum_FruitName fruit, DeathManner manner);

    /// Chooses the death that a prop deals.
    virtual void dead(Enum_PropsName prop);

    /// Takes the damage, or half of it behind a shield. True if that was the last of its hp.
    bool loseHp(float damage);

    /// The same, with the half rounded down.
    bool loseHpRounded(int damage);

    /// The pear's chill, the sapodilla's blast or the pitaya's sparks.
    void sufferFruit(Enum_FruitName fruit);

    /// The same without the chill.
    void showHitOf(Enum_FruitName fruit);

    /// A hit that does not stagger: the body flashes red, starting afresh over a flash that is still running. A slowed
    /// monster stays blue instead.
    void flashRed();

    /// The same flash, also on a slowed monster, which it leaves white.
    void flashRedEvenIfSlowed();

    /// The same, and perhaps a word about it.
    void shrugOffHit();

    /// For a kind whose `dead` it survives, and for one that goes without being killed.
    void setDying(bool value) { dying = value; }

    /// Leaves the field, stops, sheds its buffs and reports its death: all of `dead` but the show.
    void perish();

    /// The same without the cry, for what has no voice.
    void perishSilently();

    /// Leaves the battle's lists.
    void leaveField();

    /// Leaves them for good with no death to report, which may be what wins the level.
    void leaveUnreported();
    void reportDeath();

    // Ways to go. Each ends by freeing the monster.

    void playDeath(Enum_FruitName fruit, DeathManner manner);
    void fadeAway(std::string_view movement = "deadNormal");
    void flyAway(std::string_view movement = "deadNormal");
    void burnToAshes(float seconds);

    /// Lets the body lie for a moment and fade, and goes on from there.
    void fadeBody(std::function<void()> then);

    // Buffs and talk.

    virtual void speedCutTimer();
    virtual void speedUpTimer();
    virtual void frozenTimer();
    virtual void normalTalkTimer();
    virtual float getArmatureSpeed() const;

    /// The factor of its buffs on its speed, if a slow leaves it `slowed` of that.
    float getPace(float slowed) const;

    /// The most that a cure can give back.
    virtual float getCureLimit() const { return baseMonsterDate.hp; }

    /// Shows its bubble of that kind, with a `chance` between 0 and 1.
    virtual void talk(Enum_MonsterTalk kind, float chance);

    /// Puts up its bubble of that kind and returns it; null if it has no such line, or is talking already.
    Node* showTalkBubble(Enum_MonsterTalk kind, float height);

    /// Attaches an effect, which pauses and is freed with the monster.
    Armature* addEffect(std::string_view animation, std::string_view movement, Vec2 at, int z = 0);

    /// Takes the shield if a war drum beats.
    void heedWarDrums();

    S_MonsterDate monsterDate;      ///< as they are now
    S_MonsterDate baseMonsterDate;  ///< at full strength
    Enum_MonsterState state = Enum_MonsterState::Idle;
    Enum_MonsterAi walkDirection = Enum_MonsterAi::Down;
    bool isInField = false;
    float halfWidth = 0;
    float halfHeight = 0;
    float freezeChance = -1;  ///< the percentage of pear hits that freeze it; the others slow it
    float slowClock = 0;      ///< a slow ends when this reaches ten seconds
    Vec2 hitDirection;        ///< of the last shot that hit it
    Ref<Armature> body;
    Ref<Armature> shieldEffect;

private:
    /// Whether the flash colours a monster that a slow turns blue before it is over.
    enum class Tint { UnlessSlowed, Always };

    void flash(Tint when);
    void standStill();
    void walkDown();
    void enterField();
    void breakThrough();
    void strike();
    void detectionSmoke();

    void turnToLoot();
    void repel(int distance);

    void appearInRing();
    void answerSummons();
    void freeze();
    void setDefended(bool defended);
    void cure();
    void slowDown();
    void speedUp();

    void awaitChatter();

    /// There is room for one thing over its head: a bubble, else the shield, else the sign of speed.
    void arrangeOverhead();

    std::vector<S_BoundingBox> boundingBoxes;
    std::set<Enum_MonsterBuff> buffs;
    bool isInSmoke = false;
    bool dying = false;
    Ref<Node> talkBubble;
    Ref<Armature> iceEffect;
    Ref<Armature> speedEffect;
};

}  // namespace peach
