#pragma once

#include <string_view>

#include "foundation/data/Fruits.h"
#include "foundation/data/GuideInfo.h"
#include "foundation/data/Props.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class Button;
class GuideMonster;
class SelectFruitScene;
class ShieldLayer;
class Widget;

/// The tutorial overlay. It veils a screen but for one spot, points a finger there, explains, and works the real screen
/// one step at a time. A chapter may run over several screens: each gets an overlay of its own, which takes up the
/// chapter and the step that the last one left in `S_GuideInfo`.
class GuideLayer final : public BaseLayer {
public:
    /// Posted when the player has done what the step asks for. It passes over the step that follows.
    static constexpr std::string_view kNextNotice = "nextGuide";

    /// Whether a chapter is due. None comes by itself: the player asks for help in the main menu.
    static bool haveGuide(Enum_GuideState /*chapter*/) { return false; }

    /// Lays an overlay over the screen, and has it take the current chapter's next step.
    static void open(Node& screen);

    void init() override;
    void initInfo() { callToDifferentGuide(); }
    void freeMemory() override;

private:
    /// Who gets the rest of the touch that is under way.
    enum class TouchGoesTo { Overlay, Launcher, Props };

    // Going from step to step: GuideLayer.cpp.
    void callToDifferentGuide();
    void touchFinger();
    void nextGuide();
    int advance();
    void setStep(int step);
    void forgetChapter();
    void finishChapter();
    void close();

    bool onTouchBegan(Vec2 point);
    void onTouchMoved(Vec2 point);
    void onTouchEnded(Vec2 point);
    void onPropSpent();
    void stopBlocking();

    // What a step shows.
    void guideTalk(std::string_view key, Vec2 position, Vec2 anchorPoint, bool showContinue);
    void backgroundMask(Vec2 position, float scaleX, float scaleY);
    void veilAll() { backgroundMask({}, 0, 0); }
    void removeBackgroundMask();
    void showFinger(Vec2 position, std::string_view movement = "click");
    void removeFinger();

    /// Shows the finger at `from`, and gives the action by which it drags something to `to` once.
    Action demonstrateDrag(Vec2 from, Vec2 to);

    /// Takes the finger, the veil and the talk of the step before away.
    void clear();

    /// Says something, and goes on at a tap anywhere.
    void explain(std::string_view key, Vec2 position = kTalkAtFoot);

    /// Veils all but the spot, and goes on at a tap there.
    void pointAt(Vec2 spot);
    void pointAt(std::string_view widgetName);

    // Working the screen below.
    Widget* findOnScreen(std::string_view widgetName) const;
    void press(std::string_view widgetName);
    void pressAndLeave(std::string_view widgetName);

    // The timed mode: GuideTimedMode.cpp.
    void pvpGuide();
    void startTimedMode();
    void teachCharging();
    void teachBurst();
    void fireBurst();
    void teachMammon();
    void showPrize();
    void openPrize();
    void startTimedBattle();
    void standColumn();
    GuideMonster* createGuideMonster(int row, int col);

    // The other chapters: GuideChapters.cpp.
    void normalCustomGuide();
    void pineappleGuide();
    void specialCustomGuide();
    void pearGuide();
    void storageGuide();
    void skyFireGuide();
    void iceBarrierGuide();
    void iceSnowGuide();
    void repairGuide();
    void monkeyAngryGuide();
    void propGuide(Enum_PropsName prop, Vec2 dropPoint);
    void lendPineapple();
    void carry(Enum_FruitName fruit);
    void buyPears();
    void pointAtSwitch(Enum_FruitName fruit);
    void startBattle();
    SelectFruitScene& getFruitSelection() const;

    // A talk box stands on one of these.
    static constexpr Vec2 kTalkAtFoot{screen::kCentre.x, 0};
    static constexpr Vec2 kTalkAtHead{screen::kCentre.x, 630};

    S_GuideInfo guideInfo;
    ShieldLayer* shield = nullptr;
    TouchListener* touchListener = nullptr;
    TouchGoesTo touchGoesTo = TouchGoesTo::Overlay;
    bool awaitsTap = false;
    bool propIsSpent = false;

    Ref<Armature> finger;
    Button* fingerButton = nullptr;
    Weak<Node> talkBox;
    Weak<Armature> exhibit;  ///< the prize box, or the pineapple that is being put together
    float usualStorageTime = 0;
};

}  // namespace peach
