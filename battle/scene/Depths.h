#pragma once

/// What lies over what in the scene of a battle or a mini-game.
namespace peach::scene_z {

inline constexpr int kMonsterLayer = 1;
inline constexpr int kGunLayer = 10;
inline constexpr int kHud = 100;
inline constexpr int kHitEffect = 101;
inline constexpr int kIntroShield = 9'999;
inline constexpr int kIntro = 10'000;
inline constexpr int kPopup = 10'000;  ///< the quiz, the offers and the mammon's show
inline constexpr int kBossDeath = 10'010;
inline constexpr int kInterlude = 100'000;  ///< talks, cards and the revive offer
inline constexpr int kResult = 100'000;
inline constexpr int kPausePanel = 100'000'000;

}  // namespace peach::scene_z

/// The tags by which a scene knows that a panel is open already.
namespace peach::scene_tag {

inline constexpr int kQuiz = 10'000;
inline constexpr int kRevive = 10'001;
inline constexpr int kResult = 100'000;
inline constexpr int kPausePanel = 100'000'000;

}  // namespace peach::scene_tag
