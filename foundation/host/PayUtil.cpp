/*
 * Passes the game's wishes on to its host, and ends the game itself by closing analytics before
 * the stage.
 */
#include "foundation/host/PayUtil.h"

#include "platform/host/Analytics.h"
#include "platform/host/Host.h"
#include "platform/scene/Stage.h"

namespace peach {
namespace {

constexpr const char* kFallbackDeviceId = "0000231";

}  // namespace

std::string PayUtil::getIMEI() const {
    // All devices whose host gives no id share the fallback, so it can't tell them apart.
    return Host::getInstance().getDeviceId().value_or(kFallbackDeviceId);
}

void PayUtil::moreGame() const {
    Host::getInstance().openMoreGames();
}

void PayUtil::exitGame() const {
    Host::getInstance().notifyExit();
}

void PayUtil::gameEnd() const {
    Analytics::getInstance().end();
    Stage::getInstance().end();
}

}  // namespace peach
