// The profile popup's nickname editor.

#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "meta/profile/PlayerInfoLayer.h"
#include "platform/core/Utf8.h"

namespace peach {
namespace {

constexpr Vec2 kFieldPlace{200, 302};
constexpr float kFieldWidth = 124;
constexpr int kListenerZ = 10;

}  // namespace

// Counts code points rather than bytes, so two characters of three bytes each count as 2, not 6.
int PlayerInfoLayer::calcCharCount(std::string_view text) {
    return static_cast<int>(utf8::decode(text).size());
}

void PlayerInfoLayer::setUpNickname() {
    profilePage->find("alterName")->onClick(this, &PlayerInfoLayer::alterNameEvent);
    cursor = profilePage->find("cursor");

    nameField = profilePage->addChildAt(kFieldPlace, make<TextField>(userInfo->nickname));
    nameField->setName("nickname");
    nameField->setAnchor(anchor::kBottomLeft);
    nameField->setMaxWidth(kFieldWidth);
    nameField->setDelegate(this);

    touchListener = addChild(make<Layer>(), kListenerZ)
                        ->listenToTouches({.began = std::bind_front(&PlayerInfoLayer::onTouchBegan, this)});
}

void PlayerInfoLayer::alterNameEvent() {
    // Lets the next touch end the edit through onTouchBegan, which switches the listener off
    // again.
    touchListener->enabled = true;
    cursor->setVisible(true);
    cursor->run(repeatForever(blink(2, 2)));
    nameField->attachWithIME();
}

bool PlayerInfoLayer::onTouchBegan(const Touch& /*touch*/) {
    // Ending the edit here leads to onTextFieldDetachWithIME, where the new name is judged and
    // saved.
    nameField->detachWithIME();
    touchListener->enabled = false;
    return false;
}

bool PlayerInfoLayer::onTextFieldAttachWithIME(TextField& field) {
    // The edit starts from an empty field. The old name stays in userInfo->nickname, from which it
    // can be put back.
    field.setText("");
    return true;
}

bool PlayerInfoLayer::onTextFieldInsertText(TextField& field, std::string_view text) {
    // A text that starts with a newline passes whatever the length. Otherwise the characters
    // already there and the new ones together may reach kLongestNickname but not exceed it.
    return text.starts_with('\n') || calcCharCount(field.getText()) + calcCharCount(text) <= kLongestNickname;
}

void PlayerInfoLayer::onVisit(TextField& field) {
    cursor->setX(field.getBoundingBox().right());
}

bool PlayerInfoLayer::onTextFieldDetachWithIME(TextField& field) {
    cursor->stopAllActions();
    cursor->setVisible(false);

    // An empty or masked name puts the old one back in the field and saves nothing.
    if (const std::string name = nicknameOf(field.getText()); name.empty() || Tool::judgeMaskword(name)) {
        field.setText(userInfo->nickname);
    } else {
        userInfo->nickname = name;
        GameDateManager::getInstance().setUserInfo(*userInfo);
    }
    return true;
}

}  // namespace peach
