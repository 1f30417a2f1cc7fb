#pragma once

#include "battle/scene/TapCatcher.h"

namespace peach {

struct S_MonsterTalk;

/// One line of a conversation with a boss, beside its speaker at the foot of the screen. A tap removes it.
class TalkPanel final : public TapCatcher {
public:
    TalkPanel(const S_MonsterTalk& line, Callback next);
};

}  // namespace peach
