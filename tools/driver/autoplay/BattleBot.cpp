/*
 * Plays by looking at the battle's state and making at most one kind of move per call. At
 * intervals it measures how the monsters move and clears away panels; otherwise it frees the gun,
 * changes fruit, arms a burst or shoots. The measured velocities go into the marks from which the
 * touch for a shot is chosen. A battle must exist before the bot is made, because the gunner is
 * bound to its gun.
 */
#include "tools/driver/autoplay/BattleBot.h"

#include "battle/field/Barrier.h"
#include "battle/field/Field.h"
#include "battle/launcher/Gun.h"
#include "battle/launcher/GunLayer.h"
#include "battle/scene/TapCatcher.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "platform/widgets/Button.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SceneSearch.h"
#include "tools/driver/autoplay/BattleTactics.h"

namespace peach {
namespace {

constexpr float kGlanceSeconds = 0.13f;  ///< long enough for a few steps of a monster
constexpr float kFastestWalk = 150;      ///< whatever seems faster has jumped

constexpr Vec2 kOnRope = field::kLauncher;
constexpr Vec2 kOffRope = field::kLauncher + Vec2{0, 60};
constexpr int kRightAnswerTag = 1;

Widget* findRightAnswer() {
    for (const std::string_view name : {"questionBorder/Button_1", "questionBorder/Button_2"}) {
        Widget* answer = findShownWidget(name);
        if (answer && answer->getTag() == kRightAnswerTag) return answer;
    }
    return nullptr;
}

/// The button that answers a quiz, or turns down an offer.
Widget* findWayOut() {
    // A right answer goes first, so a quiz is answered even if a button to leave it is shown as
    // well.
    if (Widget* answer = findRightAnswer()) return answer;
    if (Widget* close = findShownWidget("returnBtn")) return close;
    return findShownWidget("cancel");
}

}  // namespace

BattleBot::BattleBot(Driver& hand) : driver(hand), gunner(hand, *battle().gun) {}

std::optional<bool> BattleBot::getResult() const {
    // The win flag is read only once the end panel is in the scene; until then there is no result.
    if (!hasNodeOfClass("EndLayer")) return {};
    return battle().gameInfo.isWin;
}

void BattleBot::play() {
    // The interval also keeps the elapsed time in watchMonsters() well above zero, where it is a
    // divisor.
    if (driver.getSeconds() - sightedAt >= kGlanceSeconds) {
        watchMonsters();
        if (clearTheWay()) return;
    }
    if (battle().gunLayer->isPaused()) return gunner.letGo();
    if (battle().gun->isTied()) return rubOffRope();
    if (switchFruit()) return;
    if (gunner.canArmBurst() && tactics::wantsBurst()) return gunner.armBurst();
    gunner.shoot([this](Enum_BulletState kind) { return sight(kind); }, tactics::wantsCharge());
}

bool BattleBot::clearTheWay() {
    if (const Widget* button = findWayOut()) {
        gunner.tap(centreOnScreen(*button));
    } else if (battle().gunLayer->isPaused() && !findAll<TapCatcher>().empty()) {
        // Only a paused battle with a TapCatcher gets this tap. Any other pause returns false, and
        // play() then lets go.
        gunner.tap(screen::kCentre);
    } else {
        return false;
    }
    return true;
}

void BattleBot::rubOffRope() {
    constexpr int kMostStrokes = 12;
    gunner.letGo();
    driver.down(kOffRope);
    // Each move runs a frame, so the gun may come free between strokes. The limit ends the rubbing
    // after 12 strokes even if it stays tied, and the next play() starts again.
    for (int stroke = 0; stroke < kMostStrokes && battle().gun->isTied(); ++stroke) {
        driver.move(stroke % 2 == 0 ? kOnRope : kOffRope);
    }
    driver.up(kOffRope);
}

bool BattleBot::switchFruit() {
    const Enum_GunState state = battle().gun->getState();
    if (state != Enum_GunState::Stop && state != Enum_GunState::Idle) return false;

    const auto& buttons = battle().gunLayer->getSwitchButtons();
    const auto button = std::ranges::find(buttons, toInt(tactics::chooseFruit()), &Node::getTag);
    // Without a button for the chosen fruit the bot goes on with the loaded one instead of
    // waiting.
    if (button == buttons.end()) return false;
    gunner.tap(centreOnScreen(**button));
    return true;
}

void BattleBot::watchMonsters() {
    const float elapsed = driver.getSeconds() - std::exchange(sightedAt, driver.getSeconds());
    // The map is rebuilt from the monsters now on the field, which drops those that have gone.
    const auto earlier = std::exchange(sightings, {});
    for (BaseMonster* monster : battle().fieldMonsters) {
        const auto before = earlier.find(monster);
        const Vec2 position = monster->getPosition();
        const Vec2 velocity = before != earlier.end() ? (position - before->second.position) / elapsed : Vec2{};
        // A monster that moved 13 pixels in 0.13 seconds gets a speed of 100. One that moved 26
        // would have 200, above the limit, and is taken to stand still, as is one seen for the
        // first time.
        sightings[monster] = {position, velocity.length() <= kFastestWalk ? velocity : Vec2{}};
    }
}

std::vector<Mark> BattleBot::getMarks(Enum_BulletState kind) const {
    std::vector<Mark> marks;
    // Barriers have no worth but stop the shot. Being first in the list, they win over a monster
    // touched in the same tick.
    for (const Barrier* barrier : battle().barriers) marks.push_back({barrier->getHitBox()});
    for (BaseMonster* monster : battle().fieldMonsters) {
        // A monster that this kind of shot cannot hit gets no mark, so the traced shot flies
        // through it.
        if (!monster->isHitBy(kind)) continue;
        const auto seen = sightings.find(monster);
        const Vec2 velocity = seen != sightings.end() ? seen->second.velocity : Vec2{};
        for (const S_BoundingBox& hitBox : monster->getBoundingBoxes()) {
            marks.push_back({hitBox.box, velocity, tactics::dangerOf(*monster)});
        }
    }
    return marks;
}

std::optional<Vec2> BattleBot::sight(Enum_BulletState kind) const {
    const std::vector<Mark> marks = getMarks(kind);
    if (marks.empty()) return {};

    std::optional<Vec2> touch = chooseTouch(kind, marks, Gunner::kWindUpSeconds);
    // Under Mud the finger goes to the mirror image across the field's middle. The choice itself
    // is made without mirroring, so only the final touch is changed.
    if (touch && battle().gun->getBuff() == Enum_GunBuff::Mud) touch->x = field::kWidth - touch->x;
    return touch;
}

}  // namespace peach
