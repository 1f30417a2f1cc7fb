#pragma once

#include <array>
#include <string>

#include "foundation/data/Fruits.h"
#include "foundation/data/Monsters.h"
#include "platform/nodes/Sprite.h"

namespace peach {

/// The card of a monster or a fruit: its name, its animation, a few words, and marks for strength, speed and hp. The
/// handbook and the battle show the same card for the same entry.
class HandbookCard final : public Sprite {
public:
    enum class Blank { Monster = 1, Hero = 2 };

    /// The card of one that the player does not know yet.
    explicit HandbookCard(Blank kind);
    explicit HandbookCard(Enum_MonsterName kind);
    explicit HandbookCard(Enum_FruitName fruit);

private:
    /// Strength, speed and hp, each from 1 (low) to 3 (high), or 0 for no mark.
    using Marks = std::array<int, 3>;

    HandbookCard(const std::string& category, const std::string& nameKey);

    void addText(const std::string& key, Vec2 topLeft, Color color);
    void addMarks(const Marks& marks);
};

/// The file of the handbook's picture of that name.
std::string handbookPicture(const std::string& name);

}  // namespace peach
