#pragma once

#include "foundation/ui/Callback.h"
#include "platform/nodes/Sprite.h"

namespace peach {

/// The board of a dialog. It grows in the middle of the screen, with its buttons hanging below it.
class DialogBox final : public Sprite {
public:
    /// Without `onCancel` there is only the confirm button.
    DialogBox(float buttonScale, Callback onConfirm, Callback onCancel);

private:
    void addButton(const std::string& buttonName, float shareOfWidth, float buttonScale, Callback onClick);
};

}  // namespace peach
