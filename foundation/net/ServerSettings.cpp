/*
 * Reads the server's address from a text that holds an IPv4 address in dotted form, with or
 * without a port after a colon.
 */
#include "foundation/net/ServerSettings.h"

#include <charconv>

#include <arpa/inet.h>

namespace peach {

std::optional<ServerAddress> ServerAddress::parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    ServerAddress address{.host = std::string(text.substr(0, colon))};
    // Host names fail here, as inet_pton resolves none.
    if (in_addr parsed; ::inet_pton(AF_INET, address.host.c_str(), &parsed) != 1) return std::nullopt;
    // Without a colon the port keeps its default.
    if (colon == std::string_view::npos) return address;

    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    // The number must reach the end of the text: ":80x" is rejected, and so are a bare ":" and
    // port 0.
    if (error != std::errc{} || stop != end || address.port == 0) return std::nullopt;
    return address;
}

}  // namespace peach
