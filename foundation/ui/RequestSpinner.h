#pragma once

#include "foundation/ui/Callback.h"
#include "foundation/ui/ShieldLayer.h"

namespace peach {

/// Covers a screen that is about to ask the server. Its wheel turns once, and then `sendRequest` runs. Whoever handles
/// the reply removes the spinner, by the tag that it was added with.
class RequestSpinner final : public ShieldLayer {
public:
    static constexpr int kTag = 101;

    explicit RequestSpinner(Callback sendRequest);
};

}  // namespace peach
