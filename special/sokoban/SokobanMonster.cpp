/*
 * Carries a stone from hit to rest. A hit notes the board for the undo, works out the new cell and
 * starts the glide; at its end `settle` looks for a fitting hole and tells the scene, which checks
 * for a win.
 */
#include "special/sokoban/SokobanMonster.h"

#include "foundation/sound/SoundManager.h"
#include "special/sokoban/PieceLooks.h"
#include "special/sokoban/SokobanScene.h"
#include "special/sokoban/SokobanVolcano.h"

namespace peach {
namespace {

constexpr float kGlideSeconds = 0.25f;

std::string_view movementOf(Push push) {
    if (push == Push::Forward) return "stoneForward";
    return push == Push::Left ? "stoneLeft" : "stoneRight";
}

}  // namespace

SokobanMonster* SokobanMonster::create(SokobanGamingDate& state, const S_CustomMoster& record) {
    auto* stone = make<SokobanMonster>(state);
    stone->initMonster(record);
    return stone;
}

void SokobanMonster::initMonster(const S_CustomMoster& record) {
    color = static_cast<Enum_Color>(record.id);
    cell = Cell::of(record);
    setPosition(cell.corner());
    animation = dressPiece(*this, "stone", color);
    createBoundingBox({{}, Cell::kPieceSize});
}

void SokobanMonster::hurt(const S_FruitDate& /*fruit*/, Enum_BulletState kind, Vec2 direction) {
    if (covered) return;
    playSound(Sfx::StonePush);
    // This has to come before `glideTo`, which changes the cell at once; later, the undo would
    // note the new place.
    game.saveBackStep(true);

    std::vector<Cell> stones;
    stones.reserve(game.stones.size());
    // The stone's own cell is in the list too, but cannot block it, as each step lands at least
    // two cells away.
    for (const SokobanMonster* stone : game.stones) stones.push_back(stone->cell);

    const Push push = pushAlong(direction);
    animation->play(movementOf(push));
    // Any kind but Normal is heavy. From column 6 a heavy push to the right ends in column 10, or
    // stays in 6 if a stone of the same row is in column 8.
    glideTo(pushStone(cell, push, kind != Enum_BulletState::Normal, stones));
}

void SokobanMonster::glideTo(Cell destination) {
    const Vec2 way = destination.corner() - std::exchange(cell, destination).corner();
    run(sequence(moveBy(way, kGlideSeconds), call([this] {
                     setPosition(getPosition());  // The hit box and the depth catch up.
                     settle();
                 })));
}

void SokobanMonster::settle() {
    for (SokobanVolcano* hole : game.holes) {
        if (!hole->fits(cell, color)) continue;
        hole->isCover();
        covered = true;
    }
    game.getScene<SokobanScene>().stoneSettled();
}

void SokobanMonster::restore(const S_BackStep& step) {
    // Otherwise the end of a glide would still settle the stone after it was put back.
    stopAllActions();
    animation->play("stone");
    covered = step.covered;
    color = step.id;
    cell = {step.col, step.row};
    setPosition(cell.corner());
}

}  // namespace peach
