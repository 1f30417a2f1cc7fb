#pragma once

#include <string_view>

#include "battle/field/BaseAttackBarrier.h"

namespace peach {

class ProgressBar;

/// The monk whom the player guards. He chatters all through the battle, which is lost when he falls.
class TangSeng final : public BaseAttackBarrier {
public:
    TangSeng();

    void init() override;
    void hurt(int damage) override;

    using Node::setPosition;
    void setPosition(float x, float y) override;

private:
    void dead() override;
    void stand();
    void talkTimer();
    void onFrameEvent(std::string_view event);

    Ref<Node> figure;  ///< all of him that shows
    Ref<Armature> body;
    Ref<Node> hpBarFrame;
    Ref<ProgressBar> hpBar;
};

}  // namespace peach
