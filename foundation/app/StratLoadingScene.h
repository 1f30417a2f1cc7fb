#pragma once

#include "foundation/data/UserInfo.h"
#include "foundation/net/FruitSocket.h"
#include "foundation/ui/BaseLoadingLayer.h"

namespace peach {

/// The first screen: it loads the profile, logs in to the server and leads to the title.
class StratLoadingScene final : public BaseLoadingLayer, public FruitSocket {
public:
    static Scene* createScene();

private:
    void loading() override;
    void loadProfile();
    void logIn();

    /// Whatever became of the login, the game starts.
    void connectOver(SocketResultList /*result*/, const Json& /*reply*/) override {}

    S_UserInfo userInfo;
};

}  // namespace peach
