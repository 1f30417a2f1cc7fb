#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/data/UserInfo.h"
#include "foundation/ui/BaseLayer.h"
#include "platform/widgets/TextField.h"

namespace peach {

class ImageView;
class ScrollView;

/// The main menu's profile popup: the player's name, head and records, the bonuses earned with stars, and a picker of
/// heads. It changes the menu's record in place, and saves it as it closes.
class PlayerInfoLayer final : public BaseLayer, private TextFieldDelegate {
public:
    void initInfo(S_UserInfo& user);
    void setHeadID(int avatar);

    /// The characters of a UTF-8 text.
    static int calcCharCount(std::string_view text);

private:
    // The two pages.
    void setUpProfilePage();
    void setUpBonusPage();
    void changePersonalInfo(Widget& tab);
    void refreshHeadIcon();
    void normalCustomEvent(Widget& button, TouchPhase phase);
    void returnEnvet();

    // The power panel.
    void checkRecorver();
    void recorverPower();
    void updataPower(std::int64_t now);

    // The picker of heads.
    void setUpPicker();
    void setUpHead(const std::string& widget, int base, int number, bool isAvailable,
                   void (PlayerInfoLayer::*pick)(Widget&));
    void changeIconEvent();
    void heroIconEvent(Widget& head);
    void monsterIconEvent(Widget& head);
    void vipIconEvent(Widget& head);
    void refreshSelectFrame();
    void scrollViewEvent(Widget& knob, TouchPhase phase);
    void scrollViewCallback();

    // The nickname editor.
    void setUpNickname();
    void alterNameEvent();
    bool onTouchBegan(const Touch& touch);
    bool onTextFieldAttachWithIME(TextField& field) override;
    bool onTextFieldDetachWithIME(TextField& field) override;
    bool onTextFieldInsertText(TextField& field, std::string_view text) override;
    void onVisit(TextField& field) override;

    S_UserInfo* userInfo = nullptr;
    Widget* playerInfoBG = nullptr;
    Widget* profilePage = nullptr;
    Widget* bonusPage = nullptr;

    Widget* selectIconBG = nullptr;
    ScrollView* iconScroll = nullptr;
    std::map<int, Widget*> headsByAvatar;

    TextField* nameField = nullptr;
    Widget* cursor = nullptr;
    TouchListener* touchListener = nullptr;
};

}  // namespace peach
