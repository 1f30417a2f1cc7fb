/*
 * Adds up points, shows the total and raises a banner the first time the target is reached.
 */
#include "special/common/ScoreScene.h"

#include "special/common/SpecialGamingDate.h"
#include "special/common/SpecialIconLayer.h"

namespace peach {
namespace {

constexpr int kBannerZ = 99'998;

}  // namespace

ScoreScene::ScoreScene(SpecialGamingDate& state) : SpecialScene(state), targetScore(state.rules.targetScore) {}

void ScoreScene::monsterDead(int points) {
    score += points;
    iconLayer->setScore(score);
    // The flag is set only once the score suffices; later kills still add points but bring no
    // second banner.
    if (!isWon() || std::exchange(goalShown, true)) return;
    addArmatureAt(screen::kCentre, make<Armature>("clickAnimation", "goal"), this, kBannerZ);
}

}  // namespace peach
