#include "foundation/ui/SaveNotice.h"

#include <cerrno>

#include "foundation/data/Tool.h"
#include "platform/nodes/Label.h"
#include "platform/scene/Stage.h"

namespace peach {
namespace {

/// One notice stands at a time.
constexpr int kTag = 20000000;

/// Over the bar of coins or the battle's counters, where the screens say how things stand, and clear of the toasts,
/// dialogs and result panels in the middle. It comes down from the edge and goes back up.
constexpr Vec2 kPlace{screen::kCentre.x, 818};
constexpr Vec2 kSlide{0, 20};
constexpr Vec2 kTitleAt{258, 46};
constexpr Vec2 kReasonAt{258, 22};
constexpr float kTextWidth = 380;
constexpr float kTitleFontSize = 21;
constexpr float kReasonFontSize = 19;
constexpr Color kTitleColor{0xff, 0xd2, 0x4d};
constexpr Color kReasonColor{0xff, 0xf6, 0xdc};

constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.5f;

void addLine(Node& banner, Vec2 at, const std::string& text, float fontSize, Color color) {
    auto* line = banner.addChildAt(at, make<Label>(text, fontSize));
    line->setTextColor(color);
    line->setMaxWidth(kTextWidth);
}

std::string_view reasonKey(std::error_code reason) {
    const std::error_condition condition = reason.default_error_condition();
    if (condition.category() != std::generic_category()) return "saveFailed_other";

    switch (condition.value()) {
        // A quota that is used up is a full disk to the player, and so is a file size that the system will not pass.
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "saveFailed_full";
        case EROFS:
        case EACCES:
        case EPERM: return "saveFailed_readOnly";
        case ENOENT:
        case ENOTDIR: return "saveFailed_missing";
        default: return "saveFailed_other";
    }
}

}  // namespace

SaveNotice::SaveNotice(std::error_code reason) : Sprite("FruitUI/background/saveNotice.png") {
    setTag(kTag);
    setCascadeOpacity(true);
    addLine(*this, kTitleAt, Tool::readXmlString("fonts/info.xml", "saveFailed"), kTitleFontSize, kTitleColor);
    addLine(*this, kReasonAt, reasonOf(reason), kReasonFontSize, kReasonColor);

    setOpacity(0);
    const float heldSeconds = kShownSeconds - kFadeInSeconds - kFadeOutSeconds;
    run(sequence(spawn(fadeIn(kFadeInSeconds), moveBy(-kSlide, kFadeInSeconds, Ease::SineOut)), delay(heldSeconds),
                 spawn(fadeOut(kFadeOutSeconds), moveBy(kSlide, kFadeOutSeconds, Ease::SineIn)), removeSelf()));
}

void SaveNotice::show(std::error_code reason) {
    Node& overlay = Stage::getInstance().getOverlay();
    overlay.removeChildByTag(kTag);
    overlay.addChildAt(kPlace + kSlide, make<SaveNotice>(reason));
}

std::string SaveNotice::reasonOf(std::error_code reason) {
    return Tool::readXmlString("fonts/info.xml", reasonKey(reason));
}

}  // namespace peach
