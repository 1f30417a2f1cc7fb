#pragma once

namespace peach {

/// The kind of a shot. Burst and fully charged shots are the heavy ones: faster, stronger, and able to hit ghosts.
enum class Enum_BulletState { Normal = 1, Burst = 2, Storage = 3 };

enum class Enum_BulletMoveState { Fly = 1, Miss = 2, Hit = 3 };

/// What a shot tells the scene of its outcome.
enum class Enum_FruitHitMonsterEvent { Miss = 0, Hit = 1, Heavy = 2, SpecialHit = 3 };

/// How a shot has ended, for the effect that shows it.
enum class ShotEnd { Hit = 1, Miss = 2 };

}  // namespace peach
