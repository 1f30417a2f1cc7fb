#pragma once

#include "foundation/data/Props.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class ImageView;

/// Lets the player drag a prop from the heads-up display onto the field. It shows where the prop would act, takes it
/// from the stock or buys it on the spot, and sets it off.
class PropsLayer final : public BaseLayer {
public:
    /// Posted whenever a prop is spent.
    static constexpr std::string_view kSpentNotice = "removeFinger";

    void init() override;
    void pauseGame() override;

    bool onTouchBegan(Vec2 point);
    void onTouchMoved(Vec2 point);
    void onTouchEnded(Vec2 point);

    /// Uses the prop at the point, if it acts there and the player has it or can pay for it.
    void userProgs(Vec2 point, Enum_PropsName prop);

private:
    Enum_PropsName getSelectedProp() const;
    void progsMove(Vec2 point);
    void showZone(bool shown, std::string_view picture, Vec2 position, Vec2 anchorPoint);
    void aimSkyFire(Vec2 point);
    void markFence(Vec2 point);
    void markLauncher();
    void endDrag();

    /// Whether the prop is to be had; if not, the offer that helps is opened. With `consume` it is also spent.
    bool progsSub(Enum_PropsName prop, bool consume);

    ImageView* selectedButton = nullptr;
    Ref<Node> dragIcon;
    Ref<Node> aimPreview;
    Ref<Node> zonePreview;
    Ref<Node> fenceMark;
};

}  // namespace peach
