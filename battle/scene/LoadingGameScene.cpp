/*
 * Spreads the preparation of a battle over numbered steps, so that each call of loading does one
 * portion of work at most. The battle state is initialised first, because later steps read the
 * level, the mode and the chosen fruits from it. Animations come next, then the three layers,
 * which are kept in members until the scene takes them over.
 */
#include "battle/scene/LoadingGameScene.h"

#include <algorithm>

#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/GunLayer.h"
#include "battle/scene/Countdown.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/shots/FruitShot.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/ui/HandbookCard.h"
#include "platform/animation/Animations.h"

namespace peach {
namespace {

using enum Enum_MonsterName;

void load(std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) Animations::getInstance().load(file);
}

void loadEffects() {
    load({"skillAnimation/skillAnimation", "monsterEffect/monsterEffect", "propsAnimation/propsAnimation",
          "mammon/mammon", "clickAnimation/clickAnimation", "moneyTree/moneyTree"});
    if (battle().isTimed()) load({"pvpPrompt/pvpPrompt"});
}

// Collects the kinds from the level, with a wider set for timed battles. A kind may occur twice,
// in which case its file is requested again.
std::vector<Enum_MonsterName> getKindsOfBattle() {
    std::vector<Enum_MonsterName> kinds{HaoJiaoLangYao};  // its file also holds every monster's speed-up effect
    if (battle().isTimed()) {
        std::ranges::copy(enumRange(LangYao, NiuMoShiWei), std::back_inserter(kinds));
        kinds.insert(kinds.end(), {XiaoXiaoRuan, ShengYing});
    }
    for (const int id : battle().getLevel().monsterIds) kinds.push_back(static_cast<Enum_MonsterName>(id));
    return kinds;
}

void loadMonsters() {
    for (const Enum_MonsterName kind : getKindsOfBattle()) {
        // Besides loading, this marks the battle as a smoke level. It happens at step 20, ahead of
        // the layers, which are made from step 60 on.
        if (kind == HuangShuLang) battle().smokeLevel = true;
        if (isBoss(kind)) load({"bossEffect/bossEffect"});
        load({"monsterAnimation/" + GameDateManager::getMonsterNameStr(kind)});
    }
}

/// A card may be shown in mid-battle. Making blank ones gets their pictures and their font ready.
void loadCards() {
    // The cards are not kept, as making them is all that is needed.
    for (const auto kind : {HandbookCard::Blank::Monster, HandbookCard::Blank::Hero}) make<HandbookCard>(kind);
}

}  // namespace

Scene* LoadingGameScene::createScene() {
    return wrapInScene(make<LoadingGameScene>());
}

void LoadingGameScene::loading() {
    switch (loadingCount) {
        case 1:
            battle().init();
            load({Countdown::kFile, "animation/rankAnimation/rankAnimation",
                  "animation/mainButtonAnimation/mainButtonAnimation"});
            break;
        case 10: loadEffects(); break;
        case 20: loadMonsters(); break;
        case 25: loadCards(); break;
        case 30: load({"gunAnimation/storageAnimation"}); break;
        case 40: std::ranges::for_each(battle().userInfo.selectedFruits, FruitShot::loadAnimations); break;
        case 50: load({"gunAnimation/gunAnimation"}); break;
        case 60:
            load({"tangseng/tangseng"});
            monsterLayer = make<MonsterLayer>();
            break;
        case 70: gameIconLayer = make<GameIconLayer>(); break;
        case 80: gunLayer = make<GunLayer>(); break;
        // All three layers must exist by now, so this step has to stay behind 60, 70 and 80.
        case 90: nextScene = GameScene::createScene(gameIconLayer, gunLayer, monsterLayer); break;
        case kLastStep: enterNextScene(); break;
    }
    BaseLoadingLayer::loading();
}

}  // namespace peach
