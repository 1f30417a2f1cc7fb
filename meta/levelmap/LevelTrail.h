#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "platform/nodes/Sprite.h"

namespace peach {

class Armature;
class Widget;
struct S_UserInfo;

/// The journey as the map shows it: a button with stars for each level, the dots of the way between them, and the
/// player's head where the way ends for now.
class LevelTrail {
public:
    /// Takes the buttons and dots of the panel. `onChosen` hears the level of a button that is tapped.
    LevelTrail(const Widget& customsPanel, int avatar, const std::function<void(int level)>& onChosen);

    /// Null for a level that is not on the map.
    Widget* buttonOf(int level) const;

    /// The dots that lead to a level from the one before it.
    std::span<Widget* const> dotsTo(int level) const;

    /// Opens the levels that are reached, with their stars and the way to them, and locks the others.
    void showProgress(const S_UserInfo& user);

    /// Makes the furthest level look as it did before it was reached, and undoes that.
    void conceal(int level);
    void reveal(int level);

    void putHeadOn(int level);
    void stepOnto(Widget& dot);

private:
    void markFurthest(Widget& button, int level);
    void showBeacon(bool shown);

    std::map<int, Widget*> customButtons;
    std::map<int, std::vector<Widget*>> pathDots;  ///< by the level that they lead away from
    Ref<Sprite> headIcon;
    Armature* furthestAnimation = nullptr;  ///< the beacon that stands in for the furthest level's picture
};

}  // namespace peach
