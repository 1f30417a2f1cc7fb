#pragma once

#include <functional>
#include <vector>

#include "battle/launcher/Friut.h"

namespace peach {

/// The row of fruits that feeds a launcher, with the one that is loaded.
class FruitQueue {
public:
    /// Gives a new, standing fruit for the queue to place.
    using Supply = std::function<Friut*()>;

    FruitQueue(Node& shownOn, Supply source) : layer(shownOn), supply(std::move(source)) {}

    /// Puts a fruit in every slot.
    void fill();

    /// Replaces all the fruits with new ones, which slide in.
    void restock();

    /// The loaded fruit, if there is one, has been fired.
    void spendLoaded();

    /// Every fruit moves up by one slot.
    void advance();

    void addAtBack() { add(0); }
    void clear();

    auto begin() const { return fruits.begin(); }
    auto end() const { return fruits.end(); }

private:
    Friut* add(int slot);

    Node& layer;
    Supply supply;
    std::vector<Ref<Friut>> fruits;
};

}  // namespace peach
