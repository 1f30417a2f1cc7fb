/*
 * Leads push-box from its guide to its result. Each stone that settles prompts a check for a win,
 * and the undo puts the whole board back and settles it anew.
 */
#include "special/sokoban/SokobanScene.h"

#include <algorithm>

#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "special/sokoban/GuidePicture.h"
#include "special/sokoban/SokobanMonster.h"
#include "special/sokoban/SokobanVolcano.h"

namespace peach {
namespace {

constexpr int kGuidePages = 2;
constexpr int kGuideZ = 9'999'998;

}  // namespace

void SokobanScene::startIntro() {
    auto& data = GameDateManager::getInstance();
    S_GuideInfo guide = data.getGuideInfo();
    // The flag is cleared and stored before page 1 opens, so the guide is not shown again on the
    // next visit.
    if (!std::exchange(guide.flag712, false)) return startCountdown();

    data.setGuideInfo(guide);
    showGuide(1);
}

void SokobanScene::showGuide(int page) {
    // Each page opens the next when tapped away: 1, then 2, and 3 is past the end and starts the
    // countdown.
    if (page > kGuidePages) return startCountdown();
    const std::string picture = Tool::formatString("FruitUI/game/specialCustoms/guide_%d.jpg", page);
    addChild(make<GuidePicture>(picture, [this, page] { showGuide(page + 1); }), kGuideZ);
}

bool SokobanScene::isWon() const {
    // `all_of` is true for an empty list, so a board without stones would count as won.
    return !game.stones.empty() && std::ranges::all_of(game.stones, &SokobanMonster::isCovered);
}

void SokobanScene::stoneSettled() {
    if (isWon()) judgmentResult();
}

void SokobanScene::judgmentResult() {
    // Once the result is being judged, no push can be taken back.
    game.saveBackStep(false);
    SpecialScene::judgmentResult();
}

void SokobanScene::pay(Enum_PayName offer) {
    if (offer == Enum_PayName::BackStep) return buyCallBack(offer);

    // The last push may yet win the game.
    if (offer == Enum_PayName::AddFruit && std::ranges::any_of(game.stones, &SokobanMonster::isGliding)) return;
    SpecialScene::pay(offer);
}

void SokobanScene::buyCallBack(Enum_PayName offer) {
    if (offer == Enum_PayName::BackStep) return undoPush();
    SpecialScene::buyCallBack(offer);
}

void SokobanScene::undoPush() {
    game.saveBackStep(false);
    for (std::size_t i = 0; i < game.stones.size(); ++i) game.stones[i]->restore(game.backSteps[i]);

    // A stone that was gliding onto its hole at the time of the push has arrived now.
    for (SokobanVolcano* hole : game.holes) hole->uncover();
    for (SokobanMonster* stone : game.stones) stone->settle();
}

}  // namespace peach
