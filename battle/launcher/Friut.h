#pragma once

#include "battle/field/BaseNode.h"
#include "foundation/data/Fruits.h"

namespace peach {

enum class Enum_FruitState { Stand = 1, Idle = 2, Storage = 3 };

/// A fruit that waits its turn beside the launcher, or sits on it.
class Friut : public BaseNode {
public:
    /// The slots before this one lie in a row, the first of them off the screen.
    static constexpr int kLoadedSlot = 4;

    void initFruit(const S_FruitInfo& fruit);
    void setState(Enum_FruitState state);

    /// Puts the fruit in the slot at once.
    virtual void setlocation(int slot);

    /// Moves it up by one slot, to arrive as the launcher is ready again.
    virtual void nextLocation();

    int getLocation() const { return location; }

protected:
    Ref<Armature> body;

private:
    void jumpOntoLauncher(float wait);

    S_FruitInfo fruitInfo;
    int location = 0;
    Ref<Armature> smoke;
};

}  // namespace peach
