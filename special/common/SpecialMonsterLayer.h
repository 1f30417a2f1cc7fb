#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

class SpecialGamingDate;

/// The field of a mini-game, with its fence. A game adds its targets and its scenery as children.
class SpecialMonsterLayer : public BaseLayer {
public:
    explicit SpecialMonsterLayer(SpecialGamingDate& state) : game(state) {}

    void init() override;

    /// These hold and release the living targets. The dying finish their exit.
    void pauseGame() override;
    void resumeGame() override;

    /// Holds or releases everything else on the field, which an offer or the end of the game leaves running.
    void setSceneryPaused(bool paused);

    void freeMemory() override;

private:
    void setTargetsPaused(bool paused);

    SpecialGamingDate& game;
};

}  // namespace peach
