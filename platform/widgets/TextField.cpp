#include "platform/widgets/TextField.h"

#include <string>

#include "platform/core/Utf8.h"
#include "platform/widgets/TextInput.h"

namespace peach {
namespace {

constexpr std::string_view kEnter = "\n";

/// Where the last UTF-8 character of a text that is not empty begins.
std::size_t startOfLastCharacter(std::string_view text) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t start = text.size() - 1;
    while (start > 0 && isContinuation(text[start])) --start;
    return start;
}

}  // namespace

void TextField::setDelegate(TextFieldDelegate* value) {
    delegate = value;
    setUpdating(delegate != nullptr);
}

void TextField::attachWithIME() {
    if (isAttached()) return;

    Weak<TextField>& focus = TextInput::getInstance().focus;
    if (focus) focus->detachWithIME();
    if (!focus && (!delegate || delegate->onTextFieldAttachWithIME(*this))) focus = this;
}

void TextField::detachWithIME() {
    if (!isAttached()) return;
    if (!delegate || delegate->onTextFieldDetachWithIME(*this)) TextInput::getInstance().focus = nullptr;
}

bool TextField::isAttached() const {
    return TextInput::getInstance().focus == this;
}

void TextField::insertText(std::string_view text) {
    const auto mayInsert = [this](std::string_view part) {
        return !delegate || delegate->onTextFieldInsertText(*this, part);
    };
    const std::size_t enter = text.find(kEnter);
    // Filtered after what the field shows, which may be what a variation selector varies.
    const std::string shown = utf8::printable(getText());
    const std::string line = utf8::printable(shown + std::string(text.substr(0, enter))).substr(shown.size());
    if (!line.empty() && mayInsert(line)) setText(getText() + line);
    if (enter != std::string_view::npos && mayInsert(kEnter)) detachWithIME();
}

void TextField::deleteBackward() {
    const std::string text = getText();
    if (text.empty()) return;

    const std::size_t cut = startOfLastCharacter(text);
    if (!delegate || delegate->onTextFieldDeleteBackward(*this, text.substr(cut))) setText(text.substr(0, cut));
}

void TextField::update() {
    delegate->onVisit(*this);
}

/// The keyboard closes without a word to the delegate, which is usually leaving as well.
void TextField::onExit() {
    Text::onExit();
    if (isAttached()) TextInput::getInstance().focus = nullptr;
}

}  // namespace peach
