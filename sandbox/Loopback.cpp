#include "sandbox/Loopback.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace sandbox {
namespace {

uint16_t portBy(decltype(getsockname) query, const engine::Descriptor& socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    query(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

engine::Descriptor listenOnLoopback(int backlog) {
    engine::Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
    if (listen(listener.get(), backlog) != 0) return {};
    return listener;
}

engine::Descriptor acceptFrom(const engine::Descriptor& listener) {
    // Asked every frame, and mostly with nobody at the door: a look costs the kernel far less than an accept
    // that fails, which makes a file for the connection and throws it away.
    pollfd door{.fd = listener.get(), .events = POLLIN};
    if (poll(&door, 1, 0) <= 0 || (door.revents & POLLIN) == 0) return {};
    engine::Descriptor socket(accept4(listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    const int on = 1;
    if (socket) setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

uint16_t portOf(const engine::Descriptor& socket) {
    return portBy(getsockname, socket);
}

uint16_t peerPortOf(const engine::Descriptor& socket) {
    return portBy(getpeername, socket);
}

}  // namespace sandbox
