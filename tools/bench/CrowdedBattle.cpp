#include "battle/launcher/Gun.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "tools/bench/Cases.h"
#include "tools/bench/Rig.h"
#include "tools/driver/Arena.h"

namespace peach {
namespace {

constexpr int kMonsters = 40;
constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kFramesPerRound = 2 * kFramesPerSecond;

/// Monsters of this level outlast any number of pineapples, so that the crowd stays whole.
constexpr int kSturdyLevel = 10'000;

const Arena kArena{.fruits = {Enum_FruitName::Pineapple},
                   .kinds = {Enum_MonsterName::NiuMoShiWei, Enum_MonsterName::ZhuTouGuai}};

constexpr Vec2 placeOf(int monster) {
    return {48 + 55 * static_cast<float>(monster % kColumns),
            380 + 70 * static_cast<float>(monster / kColumns % kRows)};
}

void gatherCrowd(int monsters) {
    const int level = std::exchange(battle().userInfo.currentCustom, kSturdyLevel);
    for (int monster = 0; monster < monsters; ++monster) {
        placeMonster(kArena.kinds[monster % kColumns == 0 ? 1 : 0], placeOf(monster));
    }
    battle().userInfo.currentCustom = level;
}

/// Sends the crowd back before it reaches the fence, and keeps the burst going.
void startRound(int monsters) {
    for (int monster = 0; monster < monsters; ++monster) battle().fieldMonsters[monster]->setPosition(placeOf(monster));
    battle().userInfo.fruits[Enum_FruitName::Pineapple].count = Arena::kAmmo;
    battle().gun->setBuff(Enum_GunBuff::Angry);
}

void runBattle(benchmark::State& state, int monsters, bool isDrawn) {
    Rig rig(state);
    if (!rig) return;
    if (!enterArena(rig.driver, kArena)) return state.SkipWithError("the battle did not start");
    gatherCrowd(monsters);

    int frames = 0;
    const auto playFrame = [&] {
        if (frames++ % kFramesPerRound == 0) startRound(monsters);
        rig.driver.frames(1);
        if (isDrawn) rig.screen->drawStage();
    };
    while (frames < kFramesPerRound) playFrame();  // until every picture is loaded and the air is full
    for ([[maybe_unused]] auto frame : state) playFrame();
}

}  // namespace

void battleUndrawn(benchmark::State& state) {
    runBattle(state, kMonsters, false);
}

void battleDrawn(benchmark::State& state) {
    runBattle(state, kMonsters, true);
}

void smallCrowd(benchmark::State& state) {
    runBattle(state, 10, true);
}

void hugeCrowd(benchmark::State& state) {
    runBattle(state, 200, true);
}

}  // namespace peach
