#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/AnalyticsId.h"
#include "foundation/ui/ArmatureOwner.h"
#include "foundation/ui/Callback.h"
#include "platform/graphics/TextStyle.h"
#include "platform/scene/Node.h"

namespace peach {

/// Base of every layer, popup and screen. Its animations pause, resume and go with it, and it can show a toast and a
/// confirm box.
class BaseLayer : public Layer, public ArmatureOwner {
public:
    static constexpr Vec2 kToastPosition = screen::kCentre + Vec2{0, 40};

    virtual void pauseGame();
    virtual void resumeGame();

    /// Takes the layer's animations off the stage. A screen calls it before it is replaced.
    virtual void freeMemory();

    /// Shows a line of text for two seconds, in place of an earlier one.
    void showToast(std::string_view text, Vec2 at = kToastPosition);

    /// Asks a question and blocks the screen until it is answered. A box opened over another is answered first.
    /// Returns the shield that carries the box.
    Node* createInfoBox(std::string_view text, Callback ok, bool showCancel = false, Callback cancel = doNothing,
                        HAlign alignment = HAlign::Left);

    static void analyticsEvent(Enum_AnalyticsId id);
    static void analyticsEvent(int id);
    static void analyticsStartLevel(int level);
    static void analyticsFinishLevel(int level);
    static void analyticsFailLevel(int level);

private:
    struct Question {
        Ref<Node> infoShield;
        Callback okCallback;
        Callback cancelCallback;
    };

    void OKBtnEvent();
    void cancleBtnEvent();
    Question closeInfoBox();

    std::vector<Question> openQuestions;
};

/// Replaces the running screen, with the fade through black that every change of screen has.
void changeScene(Scene* next);

}  // namespace peach
