#pragma once

#include <map>
#include <vector>

#include "foundation/data/Fruits.h"
#include "platform/core/Object.h"
#include "tools/driver/autoplay/Ballistics.h"
#include "tools/driver/autoplay/Bot.h"
#include "tools/driver/autoplay/Gunner.h"

namespace peach {

class BaseMonster;

/// Plays a campaign or timed battle with the launcher alone: it uses no prop, takes no offer and is never revived.
class BattleBot final : public Bot {
public:
    explicit BattleBot(Driver& hand);

    void play() override;
    std::optional<bool> getResult() const override;

private:
    struct Sighting {
        Vec2 position;
        Vec2 velocity;
    };

    /// Deals with whatever lies over the battle. False if nothing does.
    bool clearTheWay();
    void rubOffRope();
    bool switchFruit();

    void watchMonsters();
    std::vector<Mark> getMarks(Enum_BulletState kind) const;
    std::optional<Vec2> sight(Enum_BulletState kind) const;

    Driver& driver;
    Gunner gunner;
    std::map<Ref<BaseMonster>, Sighting> sightings;
    float sightedAt = 0;
};

}  // namespace peach
