// What interrupts a battle: monsters' skills, conversations, handbook cards and offers.

#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/GunLayer.h"
#include "battle/popups/QuestionLayer.h"
#include "battle/popups/ReviveLayer.h"
#include "battle/props/PropsLayer.h"
#include "battle/scene/Depths.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/Milestones.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/scene/TalkPanel.h"
#include "battle/scene/UnlockShow.h"
#include "battle/state/GamingDate.h"
#include "enemies/bosses/YinJiao.h"
#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/HandbookCard.h"
#include "meta/offers/GoldGiftLayer.h"
#include "meta/offers/LuxuryLayer.h"

namespace peach {
namespace {

constexpr Vec2 kGrantedMammonPlace{240, 480};
constexpr int kGrantedPineapples = 100;
constexpr int kGoldWithPineapples = 50;

}  // namespace

// Skills that concern the field go to the monster layer, those that hamper the launcher to the gun
// layer. Only the quiz is shown by the scene itself.
void GameScene::monsterReleaseSkill(Enum_MonsterSkill skill, BaseMonster* caster, int arg) {
    using enum Enum_MonsterSkill;
    switch (skill) {
        case Formation:
        case Summon:
        case Pitchfork:
        case Tornado: monsterLayer->monsterReleaseSkill(skill, caster, arg); break;
        case Vertigo:
        case Shoot:
        case Fog: gunLayer->monsterReleaseSkill(skill, caster, arg); break;
        case Question:
            // The caster of Question must be a YinJiao, as the cast does not check it. The tag
            // lets BossDead and gameIsEnd remove an open quiz.
            addChild(make<QuestionLayer>(static_cast<YinJiao&>(*caster)), scene_z::kPopup, scene_tag::kQuiz);
            break;
    }
}

// Conversations.

void GameScene::startBossTalk() {
    const auto& conversations = GameDateManager::getInstance().getMonsterTalks();
    // A level without conversations leaves the list empty. The talk then ends in the call that
    // started it: talk finds no first line and resumes at once.
    if (const auto found = conversations.find(userInfo.currentCustom); found != conversations.end()) {
        talks = found->second;
    }
    endingTalkPending = true;
    startTalk(TalkType::BossEntrance);
}

void GameScene::startTalk(TalkType type) {
    talkType = type;
    talkSequence = 1;
    // One pause covers the whole conversation, and talk lifts it after the last line.
    pauseGame();
    talk();
}

// Shows one line and passes itself to the panel as the callback for the next. Sequence numbers
// must run from 1 without a gap: with 1, 2 and 4, the conversation ends after 2.
void GameScene::talk() {
    // The search runs from the back, so of two lines with the same type and number the later one
    // is shown.
    const auto line = std::find_if(talks.rbegin(), talks.rend(), [this](const S_MonsterTalk& candidate) {
        return candidate.typeId == toInt(talkType) && candidate.sequenceId == talkSequence;
    });
    if (line != talks.rend()) {
        ++talkSequence;
        addChild(make<TalkPanel>(*line, [this] { talk(); }), scene_z::kInterlude);
        return;
    }
    resumeGame();
    // Closing words lead on to the settlement, while after the boss's entrance the battle simply
    // continues.
    if (talkType != TalkType::BossEntrance) settle();
}

// Handbook cards.

void GameScene::judgeUnlock() {
    if (const auto kind = monsterIntroducedBy(userInfo.currentCustom)) introduce(*kind, doNothing);
}

/// Shows the kind's card first if the player has never met it.
void GameScene::introduce(Enum_MonsterName kind, Callback then) {
    // The kind counts as met from this moment, not from the closing of the card. Either way the
    // continuation runs, at once or after the card, so a caller such as gameIsEnd can hang the
    // boss's entrance on it.
    if (std::exchange(battle().userInfo.seenMonsters[kind], true)) {
        then();
        return;
    }
    unlockHandBook(make<HandbookCard>(kind), {}, std::move(then));
}

void GameScene::unlockHandBook(HandbookCard* card, std::string_view caption, Callback then) {
    pauseGame();
    playSound(Sfx::CardUnlock);
    const auto close = [this, then = std::move(then)] {
        // This card's pause is lifted before the continuation runs, which may hold the field anew,
        // as finish does.
        resumeGame();
        then();
    };
    addChild(make<UnlockShow>(card, caption, close), scene_z::kInterlude);
}

// Offers.

void GameScene::pay(Enum_PayName offer) {
    switch (offer) {
        case Enum_PayName::Mammon: buyCallBack(offer); break;
        case Enum_PayName::GoldGiftPack: offerPack(make<GoldGiftLayer>()); break;
        case Enum_PayName::LuxuryPack: offerPack(make<LuxuryLayer>()); break;
        case Enum_PayName::Revive: offerRevive(); break;
        case Enum_PayName::PineappleUnlock: offerPineapple(); break;
        default: break;
    }
}

// The popup must call exactly one of the two callbacks, since each lifts the single pause taken
// here.
void GameScene::offerPack(PackOfferLayer* popup) {
    pauseGame();
    const auto accept = [this] {
        resumeGame();
        gameIconLayer->initInfo();
    };
    addChild(popup, scene_z::kPopup)->initLayer(battle().userInfo, accept, [this] { resumeGame(); });
}

/// Several monsters may break through in one frame; one offer answers them all.
void GameScene::offerRevive() {
    // After the end there is nothing left to revive for, and the tag shows whether an offer is
    // already open.
    if (ended || getChildByTag(scene_tag::kRevive)) return;
    addChild(make<ReviveLayer>(), scene_z::kInterlude, scene_tag::kRevive);
}

void GameScene::offerPineapple() {
    // Holds only the layers, and both answers release them. Accepting does so before the purchase
    // is applied.
    holdField();
    const auto accept = [this] {
        releaseField();
        buyCallBack(Enum_PayName::PineappleUnlock);
    };
    createInfoBox(Tool::readXmlString("fonts/info.xml", "openPineapple_2"), accept, true, [this] { releaseField(); });
}

void GameScene::buyCallBack(Enum_PayName offer) {
    S_UserInfo& player = battle().userInfo;
    if (offer == Enum_PayName::Mammon) {
        analyticsEvent(Enum_AnalyticsId::MammonGrant);
        // The mammon is credited and stored before the props layer is told to use it.
        player.credit(Enum_PropsName::Mammon, 1);
        GameDateManager::getInstance().setMoneyAndProps(player);
        monsterLayer->getPropsLayer().userProgs(kGrantedMammonPlace, Enum_PropsName::Mammon);
    }
    if (offer == Enum_PayName::PineappleUnlock) {
        // The count is set and not added to: 7 pineapples left become 100. The gold, in contrast,
        // is added to what the player has.
        player.fruits[Enum_FruitName::Pineapple].count = kGrantedPineapples;
        addTo(player.gold, kGoldWithPineapples);
        gameIconLayer->setMoney();
        gunLayer->showAmmo();
        gunLayer->pressFruitButton(Enum_FruitName::Peach);
    }
}

}  // namespace peach
