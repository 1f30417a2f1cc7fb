// The tutorial's first chapter: from the main menu into the timed mode, through the launcher's arts, and back.

#include <algorithm>
#include <array>

#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/Gun.h"
#include "battle/launcher/GunLayer.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "battle/tutorial/GuideLayer.h"
#include "battle/tutorial/GuideMonster.h"
#include "battle/tutorial/TimedModeSteps.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Routes.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "platform/nodes/DigitLabel.h"
#include "platform/nodes/Sprite.h"
#include "platform/widgets/ImageView.h"

namespace peach {
namespace {

constexpr int kColumn = 8;  ///< straight above the launcher
constexpr std::array kColumnRows{4, 6, 8, 10, 12};
// Three rows by four columns make a crowd of twelve.
constexpr std::array kCrowdRows{4, 7, 10};
constexpr std::array kCrowdColumns{2, 6, 10, 14};

constexpr float kQuickStorageTime = 0.5f;
constexpr Vec2 kPrizePlace{240, 400};
constexpr int kPrizeZ = 2;
constexpr std::string_view kPrizeCopper = "1000";
constexpr float kReadingSeconds = 3;

// The gun and its layer each take the count, so both are set together to keep them in agreement.
void setBeans(int count) {
    battle().gun->setBenas(count);
    battle().gunLayer->setBeans(count);
}

}  // namespace

void GuideLayer::pvpGuide() {
    using namespace pvp_step;
    // kMammon has no case, because teachMammon() sets that step itself. A number without a case
    // ends the chapter.
    switch (advance()) {
        case kTimedButton: return pointAt("timeLimitButton");
        case kEnterTimedMode: return startTimedMode();
        case kStartButton: return pointAt("startGame");
        case kEnterBattle: return pressAndLeave("startGame");
        case kChargedShot: return teachCharging();
        case kLauncher: return teachBurst();
        case kBurst: return fireBurst();
        case kBurstIsOver: return teachMammon();
        case kPrize: return showPrize();
        case kOpenPrize: return openPrize();
        case kGoodLuck:
            removeArmatureFromParent(exhibit);
            guideTalk("pvpCustomGuide_3", kTalkAtFoot, anchor::kBottom, false);
            // This talk offers no tap to continue; the timer alone leads on to kStartClock.
            return run(after(kReadingSeconds, [this] { callToDifferentGuide(); }));
        case kStartClock: return startTimedBattle();
        case kReturnButton: return pointAt("returnBtn");
        // The chapter is dropped before the button leads away, so that the next screen finds none
        // to take up.
        case kReturn: forgetChapter(); return pressAndLeave("returnBtn");
        default: return finishChapter();
    }
}

/// This road goes past the week's leaderboard. Unless the fruit selection takes the chapter up, it ends here, and
/// leaves nothing behind that would hold back what waits for the end of a tutorial.
void GuideLayer::startTimedMode() {
    // The overlay must be a direct child of a BaseScene, or the cast throws. The reference is
    // taken first because the menu is still needed after close().
    auto& menu = dynamic_cast<BaseScene&>(*getParent());
    playSound(Sfx::ButtonOpen);
    menu.userInfo.gameMode = GameMode::Timed;
    menu.userInfo.currentCustom = 0;
    menu.saveUserInfo();
    if (!routes().haveGuide(Enum_GuideState::PvpGuide)) forgetChapter();
    close();
    menu.freeMemory();
    changeScene(SelectFruitScene::createScene(false));
}

/// The shot that is asked for earns the last bean.
void GuideLayer::teachCharging() {
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Special);
    standColumn();
    battle().gunLayer->setChargeOnly(true);
    // The call hands back the time it replaces. teachBurst() restores it from the member, so this
    // must run once before that step.
    usualStorageTime = battle().gunLayer->exchangeStorageTime(kQuickStorageTime);
    setBeans(kFullBeans - 1);

    showFinger(field::kCentre, "continuousClick");
    guideTalk("noviceGuide_1", kTalkAtHead, anchor::kBottom, false);
}

void GuideLayer::teachBurst() {
    standColumn();
    battle().gunLayer->setChargeOnly(false);
    battle().gunLayer->exchangeStorageTime(usualStorageTime);
    setBeans(kFullBeans);

    pointAt(field::kLauncher);
    guideTalk("noviceGuide_2", kTalkAtHead, anchor::kBottom, false);
}

void GuideLayer::fireBurst() {
    Gun& gun = *battle().gun;
    // The last shot may still occupy the gun, so this calls itself again tick by tick until the
    // gun is idle. Then it goes through the motions of a player's shot: aim, choose the burst,
    // charge, release.
    if (gun.getState() != Enum_GunState::Idle) return run(after(field::kTick, [this] { fireBurst(); }));

    gun.setGunRotation(Aim::at(field::kCentre));
    gun.touchUseBurst();
    gun.startStorage(battle().gunLayer->getCurrentFruit());
    gun.endStorage();
}

/// The burst's last victim has led past this lesson's step, so the chapter goes back to it. The mammon is on the house.
void GuideLayer::teachMammon() {
    // The notice skips one step: from kBurst, 9, it led to kBurstIsOver, 11. Set back to 10, the
    // chapter goes to kPrize, 12, at the next notice, and endsLesson() waits until the crowd is
    // gone.
    setStep(pvp_step::kMammon);
    for (const int row : kCrowdRows) {
        for (const int col : kCrowdColumns) createGuideMonster(row, col);
    }
    // Credited before setProps(), so that the icons are set from a stock that includes it.
    battle().userInfo.credit(Enum_PropsName::Mammon, 1);
    battle().gameIconLayer->setProps();

    const Vec2 button = battle().gameIconLayer->getPropButton(Enum_PropsName::Mammon).getWorldPosition();
    finger->run(repeatForever(demonstrateDrag(button, field::kCentre)));
    guideTalk("noviceGuide_3", kTalkAtHead, anchor::kBottom, false);
}

void GuideLayer::showPrize() {
    veilAll();
    // Kept in a member because openPrize() plays on this same box and the kGoodLuck step removes
    // it.
    exhibit = addArmatureAt(kPrizePlace, make<Armature>("moneyTree", "goldBox1"), this, kPrizeZ);
    explain("pvpCustomGuide_1");
}

void GuideLayer::openPrize() {
    veilAll();
    exhibit->play("normalGoldBoxOpen");
    // Icon and number are children of the box, so they go when it is removed.
    exhibit->addChildAt({-50, 110}, make<Sprite>("FruitUI/moneyTree/silverIcon.png"));
    exhibit->addChildAt({18, 110}, make<DigitLabel>(kPrizeCopper, "FruitUI/moneyTree/rewardNum.png", Size{22, 28}));
    explain("pvpCustomGuide_2");
}

void GuideLayer::startTimedBattle() {
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::BattleA);
    // The chapter is neither forgotten nor finished here: the overlay on the result screen resumes
    // it at kReturnButton.
    battle().gameScene->startInfo();
    close();
}

/// Fills the gaps that a shot has left.
void GuideLayer::standColumn() {
    for (const int row : kColumnRows) {
        const Vec2 place = field::monsterPlace(row, kColumn);
        // Exact comparison works because guide monsters stand where the same monsterPlace() call
        // put them. If the one in row 8 is gone, its count is 0 and that row alone is refilled.
        if (std::ranges::count(battle().fieldMonsters, place, &Node::getPosition) == 0)
            createGuideMonster(row, kColumn);
    }
}

GuideMonster* GuideLayer::createGuideMonster(int row, int col) {
    auto* monster = make<GuideMonster>();
    monster->initMonster({.id = toInt(Enum_MonsterName::HaoJiaoLangYao), .row = row, .col = col});
    // initMonster() has left it walking; Stand stops the steps before it can drift from its place.
    monster->setState(Enum_MonsterState::Stand);
    battle().monsterLayer->addChild(monster);
    // Being a child of the layer is not enough: standColumn() and endsLesson() go by the battle's
    // own list of monsters.
    battle().enterField(monster);
    return monster;
}

}  // namespace peach
