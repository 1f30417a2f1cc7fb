#pragma once

#include <algorithm>
#include <optional>

#include "platform/core/Geometry.h"

/// The lie of the battlefield: monsters come in at the top, and walk down to the fence that stands before the launcher.
namespace peach::field {

inline constexpr float kWidth = screen::kSize.width;
inline constexpr float kCentreX = kWidth / 2;

inline constexpr float kTop = 704;  ///< monsters wait above it, unseen and out of reach
inline constexpr float kLowerBandTop = 464;
inline constexpr float kFenceLine = 224;
inline constexpr float kBreakthroughLine = 199;  ///< feet that reach it have lost the player the battle
inline constexpr float kHeight = kTop - kFenceLine;
inline constexpr Vec2 kCentre{kCentreX, kFenceLine + kHeight / 2};
inline constexpr Vec2 kLauncher{kCentreX, 160};

/// Whatever walks or flies does so in ticks of this length.
inline constexpr int kTicksPerSecond = 30;
inline constexpr float kTick = 1.f / kTicksPerSecond;

/// Whether the height lies strictly between the fence line and the top.
constexpr bool spans(float y) {
    return y > kFenceLine && y < kTop;
}

// The grid on which levels are laid out. Row 1 and column 1 are the cell at the left end of the fence line.

inline constexpr float kCell = 30;

constexpr float rowCentre(int row) {
    return kFenceLine + static_cast<float>(row) * kCell - kCell / 2;
}

constexpr Vec2 cellCentre(int row, int col) {
    return {static_cast<float>(col) * kCell - kCell / 2, rowCentre(row)};
}

/// Where an obstacle stands: the middle of its cell's lower edge.
constexpr Vec2 cellBottom(int row, int col) {
    return cellCentre(row, col) - Vec2{0, kCell / 2};
}

/// Where a monster stands: on the right edge of its cell, or in the middle of the field for column 0.
constexpr Vec2 monsterPlace(int row, int col) {
    return {col == 0 ? kCentreX : static_cast<float>(col) * kCell, rowCentre(row)};
}

/// The z-order of something that stands there: the lower in front, and of two side by side the right one.
constexpr int depthAt(Vec2 feet) {
    return static_cast<int>(feet.x + (1000 - std::min(feet.y, screen::kSize.height)) * 1000);
}

// The fence.

inline constexpr int kFenceSections = 4;
inline constexpr float kFenceWidth = kWidth / kFenceSections;
inline constexpr int kFenceHp = 100;
inline constexpr int kFenceDepth = 1'000'000;

constexpr Vec2 fencePlace(int section) {
    return {(static_cast<float>(section) + 0.5f) * kFenceWidth, kFenceLine};
}

/// The section in whose column x lies. The border between two belongs to the left one.
constexpr std::optional<int> fenceColumn(float x) {
    if (x <= 0) return {};
    for (int section = 0; section < kFenceSections; ++section) {
        if (x <= static_cast<float>(section + 1) * kFenceWidth) return section;
    }
    return {};
}

}  // namespace peach::field
