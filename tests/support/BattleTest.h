#pragma once

#include <optional>

#include "battle/state/GamingDate.h"
#include "tests/support/GameTest.h"

namespace peach {

/// A real battle, entered through its loader:
///
///     player.props[Enum_PropsName::SkyFire].count = 1;
///     startBattle(levelOf({{toInt(Enum_MonsterName::LangYao), 17, 8}}));
///     BaseMonster* wolf = untilOnField();
class BattleTest : public GameTest {
protected:
    /// The level that a made-up battle is played as. It introduces nothing and unlocks nothing.
    static constexpr int kPlainLevel = 5;

    BattleTest();

    /// A level of these monsters, with Tang Seng behind the fence and no task but to win.
    static S_CustomDate levelOf(std::vector<S_CustomMoster> monsters);

    // Each runs to the end of the countdown.

    void startLevel(int number);
    void startBattle(const S_CustomDate& level, int number = kPlainLevel);
    void startTimedGame();

    /// Runs until that many monsters are on the field, and returns the last to have come.
    BaseMonster* untilOnField(std::size_t count = 1);

    /// Fires an uncharged shot, as soon as the launcher is ready.
    void shootAt(Vec2 point);
    void dragProp(Enum_PropsName prop, Vec2 target);

    static GameScene& scene();
    static MonsterLayer& monsterLayer();

    /// The profile with which the battle starts: a new player's, who has met every monster and so sees no card.
    S_UserInfo player;

private:
    void enterBattle(const std::optional<S_CustomDate>& madeUp);
};

}  // namespace peach
