/*
 * Turns a wheel once over the darkened screen, and sends the request only when that turn is
 * complete.
 */
#include "foundation/ui/RequestSpinner.h"

#include "platform/nodes/Sprite.h"

namespace peach {

RequestSpinner::RequestSpinner(Callback sendRequest) {
    setTag(kTag);
    auto* wheel = addChildAt(screen::kCentre, make<Sprite>("loading_network.png"));
    wheel->run(sequence(rotateBy(360, 1), call(std::move(sendRequest))));
}

}  // namespace peach
