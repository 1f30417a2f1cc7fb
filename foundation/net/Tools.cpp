/*
 * Gives a request its device id, falling back to a fixed one when the host returns an empty
 * string, and forwards a save to the key-value store.
 */
#include "foundation/net/Tools.h"

#include <algorithm>

#include "foundation/host/PayUtil.h"
#include "platform/io/KeyValueStore.h"

namespace peach {
namespace {

constexpr const char* kBlankDeviceId = "iphoneSimulater1010";

}  // namespace

std::string Tools::getDeviceImei() {
    std::string id = PayUtil::getInstance().getIMEI();
    if (id.empty()) id = kBlankDeviceId;
    // One byte stays free for the terminator.
    const std::size_t length = std::min(id.size(), m_cFormatString.size() - 1);
    std::copy_n(id.begin(), length, m_cFormatString.begin());
    m_cFormatString[length] = '\0';
    return {m_cFormatString.data(), length};
}

void Tools::saveData() {
    KeyValueStore::getInstance().flush();
}

}  // namespace peach
