#pragma once

namespace peach {

enum class Enum_MonsterState {
    Walk = 1,
    Electric = 2,
    Dead = 3,
    Hurt = 4,
    Attack = 5,  ///< standing at a target, waiting for the next blow
    Idle = 6,    ///< waiting above the field, or just summoned
    Stand = 7,
    Vertigo = 8,
    Inactive = 9,  ///< shots pass it by
};

enum class Enum_MonsterBuff {
    Appear = 1,  ///< fades in inside a red ring
    Summon = 2,  ///< the same after a flash, and it drops nothing
    Frozen = 3,
    Defence = 4,  ///< halves all damage
    Cure = 5,
    SlowDown = 6,
    ElectricHit = 7,
    ExplodeHit = 8,
    SpeedUp = 10,
    RemoveDefence = 100,
};

/// The way a monster walks.
enum class Enum_MonsterAi { Down = 1, Left = 2, Right = 3 };

enum class Enum_MonsterTalk { Normal = 1, Hurt = 2, Skill = 3 };

enum class Enum_HeroSkillName { FireEye = 1, Repel = 2, Freeze = 3 };

/// What a monster can ask the battle to do for it.
enum class Enum_MonsterSkill {
    Formation = 1,
    Summon = 2,
    Vertigo = 3,
    Pitchfork = 4,
    Question = 5,
    Tornado = 6,
    Shoot = 7,
    Fog = 8,
};

/// How a monster came to die, which decides with the fruit how its death looks.
enum class DeathManner {
    Shot = 1,   ///< the fruit's own death or the plain one, by chance
    Prop = 2,   ///< always the fruit's own death
    Plain = 3,  ///< always the plain one
};

}  // namespace peach
