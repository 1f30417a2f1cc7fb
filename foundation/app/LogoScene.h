#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

/// A distributor's logo, for builds that must show one before the first loading screen. This one does not.
class LogoScene final : public BaseLayer {
public:
    static Scene* createScene();

    void init() override;
};

}  // namespace peach
