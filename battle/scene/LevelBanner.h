#pragma once

#include "platform/scene/Node.h"

namespace peach {

/// The scroll that unrolls before a campaign battle and names the level and its land. It removes itself afterwards.
class LevelBanner final : public Node {
public:
    /// From its creation until it has faded.
    static constexpr float kSeconds = 3.75f;

    explicit LevelBanner(int level);

private:
    Node* addNumber(int level);
};

}  // namespace peach
