#pragma once

#include <string_view>

#include "battle/scene/TapCatcher.h"

namespace peach {

/// Presents the handbook card of a new monster or fruit in a blaze of light. After two seconds a tap closes it.
class UnlockShow final : public TapCatcher {
public:
    UnlockShow(Node* card, std::string_view caption, Callback onClose);

private:
    Node* shade;
    Node* cardAnimation;
};

}  // namespace peach
