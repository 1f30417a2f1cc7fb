#pragma once

#include <array>

#include "battle/field/Field.h"
#include "enemies/MonsterEnums.h"

namespace peach {

/// One row of the shooting gallery: a ditch, along which targets of one kind file past.
struct GalleryRow {
    int gridRow;
    float ditchFront;
    float ditchBack;
    Enum_MonsterAi direction;
    int points;
    float gap;                    ///< between the hit boxes of two targets
    std::array<float, 4> speeds;  ///< pixels a second, from a full clock to its last stretch

    /// 1 for a row that walks to the right, -1 for one that walks to the left.
    constexpr float heading() const { return direction == Enum_MonsterAi::Right ? 1 : -1; }

    /// The edge of the screen that the row walks towards.
    constexpr float exitX() const { return direction == Enum_MonsterAi::Right ? field::kWidth : 0; }

    /// How far a target at x has come since it entered the screen.
    constexpr float progressAt(float x) const { return field::kWidth + heading() * (x - exitX()); }

    /// The targets quicken their pace as the clock, in hundredths of a second, falls below each of three marks.
    constexpr float speedAt(int clock) const {
        constexpr std::array kMarks{7000, 5000, 3000};
        return speeds[std::ranges::count_if(kMarks, [clock](int mark) { return clock < mark; })];
    }
};

/// From the nearest, which is row 1, to the farthest.
// clang-format off
inline constexpr std::array<GalleryRow, 3> kGalleryRows{{
    // grid  front  back  direction              points  gap   speeds
    {   5,   341,   368,  Enum_MonsterAi::Left,     55,  120,  {100, 120, 140, 160}},
    {   9,   458,   485,  Enum_MonsterAi::Right,   100,   80,  { 60,  70,  80,  90}},
    {  13,   569,   596,  Enum_MonsterAi::Left,    200,   60,  { 30,  35,  40,  45}},
}};
// clang-format on

/// The near side of a ditch hides the targets' feet.
inline constexpr int kDitchFrontZ = 9'999'999;

}  // namespace peach
