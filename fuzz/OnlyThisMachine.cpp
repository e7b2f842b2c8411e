// A fuzzed reply names any server, by address or by name, and the game connects to what it names. The
// fuzzer reaches this machine alone: every other address is refused as unreachable, and only names of
// this machine are looked up.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <string_view>

namespace {

bool isThisMachine(const sockaddr* address) {
    switch (address->sa_family) {
        case AF_UNIX: return true;
        case AF_INET: {
            const auto* ip = reinterpret_cast<const sockaddr_in*>(address);
            return (ntohl(ip->sin_addr.s_addr) >> 24) == 127;
        }
        case AF_INET6: {
            const auto* ip = reinterpret_cast<const sockaddr_in6*>(address);
            return IN6_IS_ADDR_LOOPBACK(&ip->sin6_addr);
        }
        default: return false;
    }
}

template <typename Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Seen by the libraries too, for whom the rest of the program is hidden.
extern "C" __attribute__((visibility("default"))) int connect(int socket, const sockaddr* address,
                                                              socklen_t length) {
    static auto* const real = next<int(int, const sockaddr*, socklen_t)>("connect");
    if (address && !isThisMachine(address)) {
        errno = ENETUNREACH;
        return -1;
    }
    return real(socket, address, length);
}

extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char* name, const char* service,
                                                                  const addrinfo* hints, addrinfo** found) {
    static auto* const real = next<int(const char*, const char*, const addrinfo*, addrinfo**)>("getaddrinfo");
    in_addr ip4{};
    in6_addr ip6{};
    const bool numeric =
        name && (inet_pton(AF_INET, name, &ip4) == 1 || inet_pton(AF_INET6, name, &ip6) == 1);
    if (name && !numeric && std::string_view(name) != "localhost") return EAI_NONAME;
    return real(name, service, hints, found);
}
