/*
 * Keeps the level buttons, the dots between them and the player's head in step with the user's
 * progress. The constructor collects the widgets by their numbered names and gives each button its
 * stars, and showProgress then sets them all from the user record. For a newly reached level,
 * conceal and reveal switch its look back and forth, while stepOnto and putHeadOn move the one
 * head icon from dot to dot and onto a button.
 */
#include "meta/levelmap/LevelTrail.h"

#include <array>

#include "foundation/data/UserInfo.h"
#include "meta/common/StarPicture.h"
#include "meta/levelmap/NumberedWidgets.h"
#include "platform/animation/Armature.h"

namespace peach {
namespace {

constexpr int kDotZ = 0;
constexpr int kButtonZ = 1;
constexpr int kStarZ = 1;
constexpr int kWalkingHeadZ = 10;

constexpr std::array<Vec2, kMaxStars> kStarPositions{{{15, 67}, {35, 75}, {55, 67}}};
constexpr Vec2 kHeadPosition{35, 110};
constexpr float kHeadScale = 0.7f;

struct Beacon {
    std::string_view movement;
    Vec2 offset;
};

// Level 20 still has the first movement, 21 to 45 the second, and from 46 on the third, which also
// needs a small shift from the button's centre.
constexpr Beacon beaconOf(int level) {
    constexpr int kFirstOfValley = 21;
    constexpr int kFirstOfMountain = 46;
    if (level < kFirstOfValley) return {"cunstoms_1", {}};
    if (level < kFirstOfMountain) return {"cunstoms_2", {}};
    return {"cunstoms_3", {4, 6}};
}

void setOpen(Widget& button, bool open) {
    button.setEnabled(open);
    button.setBright(open);
}

void addStars(Widget& button) {
    for (int star = 0; star < kMaxStars; ++star) {
        // The star's index is its tag, by which showStars finds it again. That lookup casts
        // without a check, so other children of the button must not use the tags 0 to kMaxStars -
        // 1.
        button.addChildAt(kStarPositions[star], make<Sprite>(starPicture(true)), kStarZ, star);
    }
}

void showStars(const Widget& button, bool shown, int earned) {
    for (int star = 0; star < kMaxStars; ++star) {
        auto* sprite = static_cast<Sprite*>(button.getChildByTag(star));
        sprite->setVisible(shown);
        // With two stars earned, indices 0 and 1 get the lit picture and index 2 the unlit one.
        sprite->setPicture(starPicture(star < earned));
    }
}

}  // namespace

LevelTrail::LevelTrail(const Widget& customsPanel, int avatar, const std::function<void(int)>& onChosen)
    : headIcon(make<Sprite>(avatars::picture(avatar))) {
    headIcon->setScale(kHeadScale);

    for (int level = 1; Widget * button : findNumbered(customsPanel, "custom_", 3)) {
        button->setTag(level);
        button->setZOrder(kButtonZ);
        // The level is captured by value, because the loop goes on counting after the handler is
        // made.
        button->onClick([onChosen, level] { onChosen(level); });
        addStars(*button);
        customButtons[level++] = button;
    }
    for (int level = 1; level < kLevelCount; ++level) {
        // Names carry the level in three digits and the dot in two, such as "dot_007_03" for the
        // third dot after level 7.
        std::vector<Widget*> dots = findNumbered(customsPanel, Tool::formatString("dot_%03d_", level), 2);
        // The first level without dots ends the search, so the dots must be numbered without a gap
        // between levels.
        if (dots.empty()) break;
        for (Widget* dot : dots) dot->setZOrder(kDotZ);
        pathDots[level] = std::move(dots);
    }
}

Widget* LevelTrail::buttonOf(int level) const {
    const auto found = customButtons.find(level);
    return found == customButtons.end() ? nullptr : found->second;
}

std::span<Widget* const> LevelTrail::dotsTo(int level) const {
    // Dots are stored under the level they start from, so the way to level 8 is found under 7.
    // Level 1 has none and gets an empty span.
    const auto found = pathDots.find(level - 1);
    if (found == pathDots.end()) return {};
    return found->second;
}

void LevelTrail::showProgress(const S_UserInfo& user) {
    for (const auto& [level, button] : customButtons) {
        const bool reached = level <= user.furthestCustom;
        setOpen(*button, reached);
        showStars(*button, reached, user.custom(level).stars);
        for (Widget* dot : dotsTo(level)) dot->setVisible(reached);
        if (level == user.furthestCustom && !isSpecialLevel(level)) markFurthest(*button, level);
    }
}

void LevelTrail::markFurthest(Widget& button, int level) {
    // showProgress may run many times, and this keeps it from stacking a second beacon.
    if (furthestAnimation) return;
    const Beacon beacon = beaconOf(level);
    furthestAnimation = button.addChildAt(button.getSize().centre() + beacon.offset,
                                          make<Armature>("customButtonAnimation", beacon.movement));
    showBeacon(true);
}

void LevelTrail::showBeacon(bool shown) {
    furthestAnimation->setVisible(shown);
    Node* button = furthestAnimation->getParent();
    // The beacon is a child of the button whose picture it replaces. Cascading has to be off while
    // the button's opacity is 0, or the beacon would vanish with it.
    button->setCascadeOpacity(!shown);
    button->setOpacity(shown ? 0 : kOpaque);
}

void LevelTrail::conceal(int level) {
    for (Widget* dot : dotsTo(level)) dot->setVisible(false);
    // Without a beacon, as on a special level, only the dots are hidden and the button stays open.
    if (!furthestAnimation) return;
    setOpen(*buttonOf(level), false);
    showBeacon(false);
}

// The dots stay hidden here; stepOnto shows them one at a time.
void LevelTrail::reveal(int level) {
    if (Widget* button = buttonOf(level)) setOpen(*button, true);
    if (furthestAnimation) showBeacon(true);
}

void LevelTrail::putHeadOn(int level) {
    Widget* button = buttonOf(level);
    if (!button) return;
    // Undoes the tilt that stepOnto may have left.
    headIcon->setRotation(0);
    button->addChildAt(kHeadPosition, headIcon.get());
}

void LevelTrail::stepOnto(Widget& dot) {
    dot.setVisible(true);
    Node* piece = dot.getParent();
    // The head becomes a child of the turned piece, so it is turned back by the same angle to
    // stand upright: on a piece at -200 it gets 200.
    headIcon->setRotation(-piece->getRotation());
    piece->addChildAt(dot.getPosition(), headIcon.get(), kWalkingHeadZ);
}

}  // namespace peach
