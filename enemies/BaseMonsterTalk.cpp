// A monster's speech bubbles.

#include "battle/field/SpeechBubble.h"
#include "enemies/BaseMonster.h"
#include "foundation/data/Tool.h"
#include "platform/core/Random.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr float kChatterInterval = 10;
constexpr float kBubbleHeight = 2.2f;  ///< in half heights of the monster
constexpr int kBubbleRocks = 4;
constexpr int kBubbleZ = 100;

/// Empty if the monster has no line of that kind.
std::string bubblePicture(const S_MonsterDate& stats, Enum_MonsterTalk kind) {
    // An id of 0 means that there is no line. A hurt line with id 3 gives
    // "monsterTalk/hurtTalk_3.png".
    const auto picture = [](const char* name, int id) {
        return id != 0 ? Tool::formatString("monsterTalk/%sTalk_%d.png", name, id) : std::string();
    };
    switch (kind) {
        case Enum_MonsterTalk::Normal: return picture("normal", stats.normalTalk);
        case Enum_MonsterTalk::Hurt: return picture("hurt", stats.hurtTalk);
        case Enum_MonsterTalk::Skill: return picture("skill", stats.skillTalk);
    }
    return {};
}

}  // namespace

// The roll comes first, so a failed one creates nothing. The bubble sits at 2.2 half heights: 110
// above the origin for a half height of 50.
void BaseMonster::talk(Enum_MonsterTalk kind, float chance) {
    if (randomUnit() > chance) return;
    Node* bubble = showTalkBubble(kind, kBubbleHeight * halfHeight);
    if (!bubble) return;

    bubble->run(sequence(repeat(kBubbleRocks, rockBubble()), call([this] {
                             // The pointer is cleared before arrangeOverhead() runs, which would
                             // otherwise keep the shield and speed sign hidden.
                             std::exchange(talkBubble, nullptr)->removeFromParent();
                             arrangeOverhead();
                         })));
}

// Returns null if there is no picture or a bubble is already up, so bubbles never overlap. Whoever
// calls this has to remove the bubble and clear talkBubble, as talk() does, or the monster cannot
// speak again.
Node* BaseMonster::showTalkBubble(Enum_MonsterTalk kind, float height) {
    const std::string picture = bubblePicture(monsterDate, kind);
    if (picture.empty() || talkBubble) return nullptr;
    talkBubble = addChildAt({0, height}, make<Sprite>(picture), kBubbleZ);
    arrangeOverhead();
    return talkBubble;
}

// The signs share one place above the head. The bubble hides both others, and the shield hides the
// speed sign. It must be called after any of the three pointers changes.
void BaseMonster::arrangeOverhead() {
    if (shieldEffect) shieldEffect->setVisible(!talkBubble);
    if (speedEffect) speedEffect->setVisible(!talkBubble && !shieldEffect);
}

void BaseMonster::awaitChatter() {
    scheduleOnce(&BaseMonster::normalTalkTimer, kChatterInterval);
}

void BaseMonster::normalTalkTimer() {
    // A monster that is caught at anything else falls silent for good.
    if (!isInField || (state != Enum_MonsterState::Walk && state != Enum_MonsterState::Stand)) return;
    // The timer runs once, so each call has to ask for the next one, 10 seconds later.
    awaitChatter();
    talk(Enum_MonsterTalk::Normal, kSeldom);
}

}  // namespace peach
