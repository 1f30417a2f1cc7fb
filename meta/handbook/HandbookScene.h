#pragma once

#include <array>
#include <vector>

#include "foundation/ui/BaseScene.h"

namespace peach {

class ImageView;

/// The handbook: a card for each monster that the player has met and each fruit that they own, and a blank one for the
/// rest. A strip of icons runs along above the card on show.
class HandbookScene final : public BaseScene {
public:
    static Scene* createScene();

    void init() override;

private:
    enum Tab { kMonsters, kHeroes, kTabCount };

    struct Entry {
        Node* card;
        Node* icon;
    };

    void initAllCard();

    /// The card of the entry with that index, or null while it is unknown.
    Node* createCard(Tab tab, int index) const;
    void addEntry(Tab tab, int index);

    void touchMonster() { showTab(kMonsters); }
    void touchHero() { showTab(kHeroes); }
    void touchNext() { turnPage(1); }
    void touchLast() { turnPage(-1); }
    void touchBack();

    void showTab(Tab tab);
    void turnPage(int step);
    bool turnByWheel(Vec2 location, Vec2 notches);
    void showArrows();

    Widget* panel = nullptr;
    Widget* stripPanel = nullptr;
    Widget* cardPanel = nullptr;
    Widget* nextButton = nullptr;
    Widget* lastButton = nullptr;
    Widget* backButton = nullptr;
    ImageView* titleImage = nullptr;
    ImageView* monsterTabImage = nullptr;
    ImageView* heroTabImage = nullptr;

    std::vector<S_MonsterDate> knownMonsters;
    std::array<std::vector<Entry>, kTabCount> entries;
    std::array<int, kTabCount> pages{};  ///< the index of the entry on show
    Tab currentTab = kMonsters;
};

}  // namespace peach
