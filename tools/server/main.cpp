#include <iostream>

#include <unistd.h>

#include "server/Server.h"

int main() {
    server::Server server;
    std::cout << server.address() << std::endl;
    server.watch([](const server::Request& request) {
        std::cout << request.method << ' ' << request.target << (request.body.empty() ? "" : " ")
                  << request.body << std::endl;
    });
    for (;;) pause();
}
