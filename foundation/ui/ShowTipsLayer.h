#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

enum class NET_STATE { NoticeWithDetail, NetError, SubmitFailed, ServerRejected };

/// The dialog that tells the player what became of a request to the server.
class ShowTipsLayer final : public BaseLayer {
public:
    void init() override;

    void showNetErr(NET_STATE state, Callback ok = doNothing, bool showCancel = false, Callback cancel = doNothing);

private:
    void removeTips();
    void cancelEvent();

    Callback okCallback;
    Callback cancelCallback;
};

}  // namespace peach
