#pragma once

#include <string>
#include <string_view>

#include "foundation/net/Protocol.h"

// How a profile goes into a request, and how it comes back out of the reply to a first login.

namespace peach {

class Json;
struct S_UserInfo;

/// The request as compact JSON, without its line end.
std::string writeRequest(SocketComm comm, std::string_view deviceId, const S_UserInfo& profile);

/// Merges in what the server remembers of the player. Fruit levels, the furthest level, unlocked fruits and VIP status
/// are never lowered, and no value leaves its range.
void restoreProfile(S_UserInfo& profile, const Json& data);

}  // namespace peach
