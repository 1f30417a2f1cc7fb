#pragma once

namespace peach {

/// The chapters of the tutorial.
enum class Enum_GuideState {
    None = 0,
    PvpGuide,
    NormalCustom,
    Pineapple,
    SpecialCustom,
    Pear,
    Storage,
    SkyFire,
    IceBarrier,
    IceSnow,
    Repair,
    MonkeyAngry,
};

/// The state of the tutorial. The numbered fields are saved, each under its number.
struct S_GuideInfo {
    int step = 1;
    Enum_GuideState kind = Enum_GuideState::None;
    bool flag701 = false;
    bool flag702 = false;
    bool flag703 = false;
    bool flag704 = false;
    bool flag705 = false;
    int value706 = 0;
    bool flag707 = false;
    bool flag708 = false;
    bool flag709 = false;
    bool flag710 = false;
    bool flag711 = false;
    bool launchFlag = true;  ///< set at every start, cleared when the player asks for help
    bool flag712 = false;    ///< the push-box guide pictures are still to be shown
    bool flag713 = false;    ///< the pineapple is on trial
};

}  // namespace peach
