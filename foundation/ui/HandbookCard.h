#pragma once

#include <array>
#include <string>

#include "foundation/data/Fruits.h"
#include "foundation/data/Monsters.h"
#include "platform/nodes/Sprite.h"

namespace peach {

/// The card of a monster or a fruit: its name, its animation, a few words, and marks for strength, speed and hp.
/// `index` is the row of the table of marks, counted from 0; for a monster it also chooses where the animation stands.
class HandbookCard final : public Sprite {
public:
    enum class Blank { Monster = 1, Hero = 2 };

    /// The card of one that the player does not know yet.
    explicit HandbookCard(Blank kind);
    HandbookCard(Enum_MonsterName kind, int index);
    HandbookCard(Enum_FruitName fruit, int index);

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
