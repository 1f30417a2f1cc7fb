/*
 * Lays the ditches and keeps a file of targets moving along each. A row remembers the last target
 * of its newest batch, and a timer looks at that one alone: when it nears the screen, or is shot,
 * another batch is lined up behind it. New targets also join the shared list of the play state.
 */
#include "special/movingtarget/MovingTargetMonsterLayer.h"

#include "battle/field/Field.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr int kDitchPieces = 4;
constexpr float kDitchPieceWidth = field::kWidth / kDitchPieces;

constexpr int kBatchSize = 8;
constexpr float kRefillSeconds = 0.2f;
constexpr float kRefillMargin = 20;  ///< how near to the screen the end of a row may come

}  // namespace

void MovingTargetMonsterLayer::init() {
    SpecialMonsterLayer::init();
    for (const GalleryRow& row : kGalleryRows) addDitch(row);
}

void MovingTargetMonsterLayer::addDitch(const GalleryRow& row) {
    for (int piece = 0; piece < kDitchPieces; ++piece) {
        const float x = static_cast<float>(piece) * kDitchPieceWidth;
        addChildAt({x, row.ditchFront}, make<Sprite>("FruitUI/game/specialCustoms/ditchBefore.png"), kDitchFrontZ)
            ->setAnchor(anchor::kBottomLeft);
        addChildAt({x, row.ditchBack}, make<Sprite>("FruitUI/game/specialCustoms/ditchAfter.png"))
            ->setAnchor(anchor::kBottomLeft);
    }
}

void MovingTargetMonsterLayer::startRefreshMonster() {
    // The timers look at the last target of their row at once, so each row needs its first batch
    // before they start.
    lastMonsterOne = queueBatch(1);
    lastMonsterTwo = queueBatch(2);
    lastMonsterThree = queueBatch(3);
    schedule(&MovingTargetMonsterLayer::refreshMonsterOne, kRefillSeconds);
    schedule(&MovingTargetMonsterLayer::refreshMonsterTwo, kRefillSeconds);
    schedule(&MovingTargetMonsterLayer::refreshMonsterThree, kRefillSeconds);
}

void MovingTargetMonsterLayer::refill(int rowNumber, Ref<MovingTargetMonster>& last) {
    // A wide target can be shot before it has come to the margin, and then it never will.
    const bool isShot = last->getState() == Enum_MonsterState::Dead;
    // Progress is 0 at the edge where a row comes in and negative before it. A row that walks left
    // is refilled once its last target is at `kWidth + 20` or nearer.
    if (isShot || last->getGalleryRow().progressAt(last->getX()) >= -kRefillMargin) {
        last = queueBatch(rowNumber, last->getPlaceInRow());
    }
}

MovingTargetMonster* MovingTargetMonsterLayer::queueBatch(int rowNumber, std::optional<float> leaderX) {
    const GalleryRow& row = kGalleryRows[rowNumber - 1];
    for (int i = 0; i < kBatchSize; ++i) {
        auto* target = addChild(MovingTargetMonster::create(game, row, game.rowKinds.at(rowNumber)));
        const float spacing = 2 * target->getHalfWidth() + row.gap;
        // Heading -1 puts followers to the right. With a half width of 40, row 1 has a spacing of
        // 2 * 40 + 120 = 200, so a first batch stands at x = 0, 200, 400 and so on up to 1400.
        target->setX(leaderX ? *leaderX - row.heading() * spacing : row.exitX());
        leaderX = target->getX();
        game.fieldMonsters.emplace_back(target);
    }
    return game.fieldMonsters.back();
}

}  // namespace peach
