#pragma once

#include "special/common/SpecialScene.h"
#include "special/sokoban/SokobanGamingDate.h"

namespace peach {

/// Push-box, which explains itself on the first visit, lets the last push be taken back for free, and is won when
/// every stone covers its hole.
class SokobanScene final : public SpecialScene {
public:
    explicit SokobanScene(SokobanGamingDate& state) : SpecialScene(state), game(state) {}

    void stoneSettled();

    /// Also takes `BackStep`, which needs no asking.
    void pay(Enum_PayName offer) override;
    void judgmentResult() override;

private:
    bool isWon() const override;
    void startIntro() override;
    void showGuide(int page);

    void buyCallBack(Enum_PayName offer) override;
    void undoPush();

    SokobanGamingDate& game;
};

}  // namespace peach
