/*
 * Runs the stub server from the command line until a signal ends the process.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "tools/stub-server/StubServer.h"

int main(int argc, char** argv) {
    CLI::App arguments("A stand-in for Peach Guard's game server: on loopback only, and in memory.");
    std::uint16_t port = peach::protocol::kPort;
    arguments.add_option("--port", port, "The port to listen on; 0 takes any free one")->capture_default_str();
    CLI11_PARSE(arguments, argc, argv);

    const peach::StubServer server(port);
    if (const std::error_code error = server.getError()) {
        std::cerr << "Cannot listen on port " << port << ": " << error.message() << '\n';
        return EXIT_FAILURE;
    }
    // The flush matters: the loop below never returns, so buffered output could stay unseen in a
    // pipe.
    std::cout << "Listening on " << server.getAddress().text() << std::endl;
    // Clients are served on the server's own thread; pause returns after a handled signal, hence
    // the loop.
    for (;;) ::pause();
}
