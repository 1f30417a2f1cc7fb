#include "foundation/net/Tools.h"

#include "foundation/host/PayUtil.h"
#include "platform/io/KeyValueStore.h"

namespace peach {
namespace {

constexpr const char* kBlankDeviceId = "iphoneSimulater1010";

}  // namespace

std::string Tools::getDeviceImei() {
    const std::string id = PayUtil::getInstance().getIMEI();
    return id.empty() ? kBlankDeviceId : id;
}

void Tools::saveData() {
    KeyValueStore::getInstance().flush();
}

}  // namespace peach
