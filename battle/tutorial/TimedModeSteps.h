#pragma once

/// The steps of the tutorial's chapter on the timed mode, by which the overlay and its monsters go. Each is named after
/// what the player is then asked for or shown.
namespace peach::pvp_step {

// In the menus.
inline constexpr int kTimedButton = 2;
inline constexpr int kEnterTimedMode = 3;
inline constexpr int kStartButton = 4;
inline constexpr int kEnterBattle = 5;

// In the battle, before its clock starts.
inline constexpr int kChargedShot = 6;
inline constexpr int kLauncher = 8;
inline constexpr int kBurst = 9;
inline constexpr int kMammon = 10;
inline constexpr int kBurstIsOver = 11;
inline constexpr int kPrize = 12;
inline constexpr int kOpenPrize = 13;
inline constexpr int kGoodLuck = 14;
inline constexpr int kStartClock = 15;

// On the result screen.
inline constexpr int kReturnButton = 16;
inline constexpr int kReturn = 17;

}  // namespace peach::pvp_step
