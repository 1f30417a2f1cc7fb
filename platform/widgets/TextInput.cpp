/*
 * Passes typed text and erasures to the focused text field, and drops them when none has focus.
 */
#include "platform/widgets/TextInput.h"

#include "platform/widgets/TextField.h"

namespace peach {

bool TextInput::isActive() const {
    return focus != nullptr;
}

void TextInput::insert(std::string_view text) {
    if (focus) focus->insertText(text);
}

void TextInput::erase() {
    if (focus) focus->deleteBackward();
}

}  // namespace peach
