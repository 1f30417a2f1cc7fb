/*
 * Answers a connection's one request through the service, dated by a calendar that skipped weeks
 * move ahead.
 */
#include "tools/stub-server/StubServer.h"

namespace peach {

StubServer::StubServer(std::uint16_t port) : server([this](const Connection& client) { serve(client); }, port) {}

void StubServer::serve(const Connection& client) {
    using namespace std::chrono;
    // Worked out per request, in UTC, so a skip shows from the next request on.
    const sys_days today = floor<days>(system_clock::now()) + weeks(skippedWeeks.load());
    client.send(service.answer(client.readRequest(), today));
}

}  // namespace peach
