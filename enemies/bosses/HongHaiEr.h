#pragma once

#include "enemies/bosses/BaseBossMonster.h"

namespace peach {

/// Red Boy. He toddles in disguised as a harmless child, and by turns breathes fire at the fence and summons followers
/// behind three tornadoes.
class HongHaiEr final : public BaseBossMonster {
private:
    void emergeFromPortal() override;
    void onFrameEvent(std::string_view event) override;
};

}  // namespace peach
