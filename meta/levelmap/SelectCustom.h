#pragma once

#include <optional>
#include <string_view>

#include "foundation/data/GuideInfo.h"
#include "foundation/net/FruitSocket.h"
#include "foundation/ui/BaseScene.h"
#include "foundation/ui/JumpScene.h"
#include "meta/levelmap/CampaignPanel.h"
#include "meta/levelmap/LevelTrail.h"
#include "meta/levelmap/MapAmbience.h"
#include "meta/levelmap/MapWheel.h"
#include "meta/levelmap/SpecialPanel.h"
#include "meta/levelmap/WheelDrag.h"

namespace peach {

/// The level map: a turning world on which the player picks the next level of the journey. It hands that level on
/// through the saved profile, to fruit selection or to a special level's loading screen.
class SelectCustom final : public BaseScene, public FruitSocket {
public:
    /// With `Enum_Jump_Scene::TrialList` the map opens on its list of special levels.
    static Scene* createScene(Enum_Jump_Scene opening = Enum_Jump_Scene::LevelMap);

    void init() override;
    void freeMemory() override;

    /// Turns to a level from wherever the wheel stands, and opens its panel.
    void visitLevel(int level);

    float getMapAngle() const { return wheel->getAngle(); }

private:
    /// What the return button does, which it carries as its tag.
    enum class ReturnAction { LeaveMap = 1, CloseCampaignPanel, CloseSpecialPanel };

    void onEnter() override;

    // The screen and its buttons.
    void loadAnimations();
    void setUpButtons();
    Armature* setUpTopButton(std::string_view buttonName, std::string_view movement);
    void initInfo();
    void refreshBoxState() {}
    void touchButton(Widget& sender);
    void goBack();
    void openTrialList();
    void offerGuide(Enum_GuideState chapter);
    void leaveFor(Scene* next);

    // Turning the wheel: SelectCustomWheel.cpp.
    void listenToDrags();
    void onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void inertiaRotate();
    void rotateCustom(int level);
    void slowRotateCustom(int level, int seconds);
    void setMask(float angle);

    // What a player sees who comes back from a win: SelectCustomArrival.cpp.
    void arrive();
    void returnPower();
    void lockCustom(int level);
    void finishUnlocking(int level);

    // The levels' panels: SelectCustomPanels.cpp.
    void setUpPanels();
    void touchSelectCustom(int level);
    void openCampaignPanel(int level);
    void openSpecialPanel(int level);
    void closePanels();
    void touchSelectFruit(Enum_FruitName fruit);
    void touchStartGame(const Widget& sender);
    void startSpecialLevel();
    void touchRank();
    void connectOver(SocketResultList result, const Json& reply) override;
    void showRanking(const Json& ranking);

    Widget* rootPanel = nullptr;
    Widget* customsPanel = nullptr;
    Widget* returnButton = nullptr;
    Armature* giftAnimation = nullptr;
    TouchListener* mapListener = nullptr;  ///< off while a level's panel is open
    WheelDrag drag;

    // The parts of the layout, from `init` on.
    std::optional<MapWheel> wheel;
    std::optional<LevelTrail> trail;
    std::optional<MapAmbience> ambience;
    std::optional<CampaignPanel> normalPanel;
    std::optional<SpecialPanel> specialPanel;
};

}  // namespace peach
