#pragma once

namespace peach {

/// The sound effects. Number N is the file "engine/engine_N.ogg"; a number that is not listed has no file.
enum class ENGINE_NAME {
    // Buttons
    ButtonClick = 1,
    ButtonBack = 2,

    // Drops that land on the field
    CopperDrop = 5,
    GoldDrop = 7,
    PropDrop = 8,

    // Shop and fruit selection
    Purchase = 9,
    FruitPick = 10,
    FruitUnpick = 11,

    // Battle props
    SkyFire = 16,
    IceSnow = 18,
    Repair = 19,
    MonkeyAngry = 20,
    IceWall = 21,

    // The end of a shot
    PeachHit = 22,  ///< Also the pineapple's fragments and most mini-game shots.
    PearHit = 23,
    SapodillaHit = 24,
    PitayaHit = 25,
    RambutanHit = 26,  ///< Also the whack-a-mole shot.
    PineappleHit = 27,

    // Monsters
    MonsterKnockedAway = 28,
    MonsterAttack = 29,
    ArrowShot = 30,
    SlimeBurst = 31,
    WeaselStink = 32,
    BonesCollapse = 33,
    BonesRevive = 34,
    StoneThrow = 35,
    MudSplat = 36,
    FoxHeal = 37,
    ShieldDrop = 38,
    ShieldBreak = 39,
    FireballLaunch = 40,
    FireballHit = 41,
    BullCharge = 42,
    WarDrum = 43,

    // Bosses come and go
    BoneDemonEnter = 44,
    HornKingEnter = 45,  ///< The golden and the silver horn.
    RedBoyEnter = 46,
    BullKingEnter = 47,
    BoneDemonDeath = 48,
    HornKingDeath = 49,
    RedBoyDeath = 50,
    BullKingDeath = 51,

    // Boss skills
    BoneClaw = 52,
    Tornado = 53,
    Summon = 54,
    QuizAsk = 55,
    QuizRight = 56,
    QuizWrong = 57,
    Rope = 58,
    Fog = 59,
    GoldenHornShot = 60,
    RedBoyBreath = 61,
    BullKingStomp = 62,
    BullKingSummon = 63,
    PitchforkThrow = 64,

    // Milestones of a level
    FirstStar = 65,
    ChestOpen = 66,
    BattleStart = 67,
    BossWarning = 68,

    // The battle
    MonsterDeath = 69,  ///< Sounds as itself or as the next, by chance.
    MonsterDeathOther = 70,
    Charging = 71,
    Launch = 72,
    WallBounce = 73,
    TangSengHurt = 74,
    ChariotWreck = 75,

    /// A button that opens a screen or a panel, and a prop's button in battle.
    ButtonOpen = 76,
    Mammon = 77,

    // The opening story
    StoryHit = 78,
    StorySignalArrow = 79,
    StoryCrash = 80,

    // Signals and rewards, all over the game
    FruitSwitch = 81,
    TreeShake = 82,
    ChargeFull = 83,
    CardUnlock = 84,
    StoryTalk = 85,
    PowerArrive = 86,
    Step = 87,  ///< A dot of the map's path, or a step of the rank-rise popup.
    LevelUnlock = 88,
    CountdownTick = 90,
    StonePush = 91,
    SecondStar = 92,
    ThirdStar = 93,
    BurstArmed = 94,
    WarHorn = 96,
    FruitUnlock = 97,
    RankUp = 98,
    NewRecord = 99,
};

using Sfx = ENGINE_NAME;

/// The tunes. Number N is the file "music/music_N.mp3".
enum class MUSIC_NAME {
    Title = 1,
    Menu = 2,     ///< Main menu, level map and fruit selection.
    BattleA = 3,  ///< Levels 1-20.
    BattleB = 4,  ///< Levels 21-45.
    BattleC = 5,  ///< Levels 46-75.
    Win = 6,
    Lose = 7,
    Shop = 8,  ///< Shop, handbook and money tree.
    Special = 9,
};

}  // namespace peach
