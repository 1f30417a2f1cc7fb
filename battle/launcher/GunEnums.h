#pragma once

namespace peach {

enum class Enum_GunState {
    Idle = 1,    ///< ready for a touch
    Aim = 2,     ///< the touch is held and the charge grows
    Burst = 3,   ///< firing one shot after another
    Stop = 4,    ///< reloading
    Single = 5,  ///< firing one shot
};

enum class Enum_GunBuff {
    Normal = 1,
    Mud = 2,    ///< the aim is mirrored
    Rope = 3,   ///< tied until the player rubs it free
    Angry = 4,  ///< the monkey's burst, which needs no beans
};

/// The beans of a full burst meter.
inline constexpr int kFullBeans = 5;

}  // namespace peach
