#pragma once

#include "platform/nodes/Sprite.h"

namespace peach {

/// The blinking line that asks for a tap on the start screens. It is hidden until one is wanted.
class TapPrompt final : public Sprite {
public:
    explicit TapPrompt(std::string_view lettering) : Sprite(lettering) {
        setPosition(240, 440);
        setVisible(false);
        run(repeatForever(sequence(fadeOut(0.5f), fadeIn(0.5f))));
    }
};

}  // namespace peach
