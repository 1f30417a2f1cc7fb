#pragma once

#include "foundation/net/FruitSocket.h"
#include "foundation/ui/BaseScene.h"

namespace peach {

class ImageView;

/// The main menu, from which every other screen is reached.
class MainScene final : public BaseScene, public FruitSocket {
public:
    static Scene* createScene();

    void init() override;

    /// Shows the player's head, and takes the starter gift away once it has been claimed.
    void initInfo();

    /// Does what the main button of that name stands for.
    void touchButton(Widget& sender);

private:
    void onEnter() override;
    void connectOver(SocketResultList result, const Json& reply) override;

    void setUpButtons();
    void animateButtons();
    void setUpSettings();

    void leaveFor(Widget& button, const std::function<Scene*()>& createNext);
    void startTimedMode();
    void openVipOffer();

    void toggleSettings();
    void touchSet(Widget& sender);
    void startTutorial();
    void refreshSoundButton();

    Widget* panel = nullptr;
    Widget* setBorder = nullptr;
    ImageView* head = nullptr;
    Widget* giftButton = nullptr;
};

}  // namespace peach
