#pragma once

#include "platform/animation/Armature.h"

namespace peach {

/// The colour of a monster or fruit in colour matching, and of a stone or hole in the push-box puzzle.
enum class Enum_Color { Red0 = 0, Yellow, Green, Blue, Red, Purple };

inline constexpr std::string_view kColourRingFile = "monsterEffect/monsterEffect";

/// Where a monster or a fruit wears its ring.
inline constexpr Vec2 kColourRingPlace{0, 14};

/// The ring that shows a colour. For a value that is no colour it plays nothing.
Armature* makeColourRing(Enum_Color colour);

}  // namespace peach
