/*
 * Moves framed messages between one TCP socket and two queues that the owner fills and empties
 * without waiting on the network. The send thread resolves the host, connects and starts the
 * receive thread, then writes queued requests while the other turns bytes into replies. The mutex
 * guards both queues and the progress record; the stop flag is atomic, and an eventfd wakes
 * whatever sleeps in `poll`. Either side can start the end: the owner through `close`, or the
 * receive thread when reading fails. The send thread always finishes last, so `ended` is published
 * after the last reply is queued.
 */
#include "Common/net/SocketConnection.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <cerrno>
#include <future>

#include "Common/Engine.h"
#include "engine/scene/NextFrame.h"

namespace {

constexpr size_t longestRead = 1024;
constexpr std::chrono::milliseconds lookUpPatience{20};

// A free function, since its thread may outlive the connection. It asks for IPv4 alone, which
// makes the cast to `sockaddr_in` valid, and takes the first result.
std::optional<in_addr> lookUp(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    const in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

int pendingError(const engine::Descriptor& socket) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

uint16_t localPortOf(const engine::Descriptor& socket) {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(socket.get(), reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

// Must run right after the socket call, before anything else can change `errno`. A result of 0
// from `recv` means the peer closed, so it is no retry.
bool mayRetry(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

}  // namespace

SocketConnection::SocketConnection(std::string host, uint16_t port)
    : host_(std::move(host)),
      port_(port),
      stopEvent_(eventfd(0, EFD_CLOEXEC)),
      progress_{.state = LinkState::connecting, .serverPort = port} {
    // Started in the body, once the members it uses are initialised. Without the eventfd no thread
    // starts, because its waits could not be interrupted.
    try {
        if (stopEvent_) sendThread_ = std::thread(&SocketConnection::sendThreadMain, this);
    } catch (const std::system_error& error) {
        logInfo("no thread for the socket: {}", error.what());
    }
    if (sendThread_.joinable()) return;
    logInfo("Init SocketRequest Semaphore failed");
    progress_.state = LinkState::ended;
}

void SocketConnection::send(SocketRequest request) {
    const std::lock_guard lock(mutex_);
    // Counts bytes when queued, not when written.
    progress_.bytesQueued += request.buffer.bytes().size();
    requests_.push_back(std::move(request));
    wake_.notify_one();
}

std::vector<SocketResponse> SocketConnection::takeReplies() {
    const std::lock_guard lock(mutex_);
    return std::exchange(replies_, {});
}

LinkProgress SocketConnection::progress() const {
    const std::lock_guard lock(mutex_);
    return progress_;
}

void SocketConnection::close() {
    // Makes a second call harmless, such as the destructor's after an explicit `close`, and covers
    // a thread that never started.
    if (!sendThread_.joinable()) return;
    stop();
    sendThread_.join();
}

void SocketConnection::stop() {
    // The flag changes under the mutex so that `nextRequest` cannot test it, miss the notification
    // and then sleep for good.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    eventfd_write(stopEvent_.get(), 1);
    wake_.notify_one();
}

bool SocketConnection::waitFor(short socketEvents) {
    pollfd watched[] = {{socket_.get(), socketEvents}, {stopEvent_.get(), POLLIN}};
    while (poll(watched, std::size(watched), -1) < 0) {
        if (errno != EINTR) return false;
    }
    // The stop wins even if the socket became ready at the same moment.
    return !stopping_;
}

void SocketConnection::sendThreadMain() {
    logInfo("socket send thread start!");
    std::thread receiveThread;
    try {
        const std::optional<in_addr> address = resolve();
        if (address && connectTo(*address))
            receiveThread = std::thread(&SocketConnection::receiveThreadMain, this);
    } catch (const std::system_error& error) {
        logInfo("no thread for the socket: {}", error.what());
    }

    if (receiveThread.joinable()) {
        while (const std::optional<SocketRequest> request = nextRequest()) {
            // A broken connection is the receive thread's to end, once it has read what came before.
            if (!writeAll(request->buffer.bytes()) && stopping_) break;
        }
        // The socket may be closed only after this join: the receive thread still uses its
        // descriptor until then.
        receiveThread.join();
        logInfo("socket is connect : 0");
    } else {
        logInfo("socket send thread start failed.");
    }
    socket_ = {};
    logInfo("thread send is killed.");
    {
        const std::lock_guard lock(mutex_);
        progress_.state = LinkState::ended;
    }
    engine::wakeHost();
}

std::optional<in_addr> SocketConnection::resolve() {
    if (in_addr dotted; inet_pton(AF_INET, host_.c_str(), &dotted) == 1) return dotted;

    // The system's resolver cannot be interrupted, so it gets a thread that shares nothing with us and
    // that a stop leaves to finish alone.
    std::packaged_task task([host = host_] { return lookUp(host); });
    // The future must be taken before the task moves into its thread. Unlike one from
    // `std::async`, it does not block when destroyed, so a stop can return while the lookup still
    // runs.
    auto answer = task.get_future();
    std::thread resolver(std::move(task));
    // The wait is cut into 20 ms slices, so a stop is noticed within about one slice.
    while (answer.wait_for(lookUpPatience) != std::future_status::ready) {
        if (!stopping_) continue;
        resolver.detach();
        return {};
    }
    resolver.join();
    const std::optional<in_addr> address = answer.get();
    if (!address) {
        logInfo("gethostbyname failed ip:{}.", host_);
        logInfo("can't parse IP address {}.", host_);
    }
    return address;
}

bool SocketConnection::connectTo(in_addr address) {
    socket_ = engine::Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket_) {
        logInfo("failed to create socket");
        return false;
    }
    // Requests are small, and each is written whole: holding one back for the next only adds delay.
    const int on = 1;
    if (setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0)
        logInfo("setsockopt failed. errcode:{}", errno);

    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = address};
    int error =
        connect(socket_.get(), reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 ? 0 : errno;
    // A non-blocking connect usually reports EINPROGRESS. The socket turns writable on failure as
    // well as success, so SO_ERROR has to tell which it was.
    if (error == EINPROGRESS) error = waitFor(POLLOUT) ? pendingError(socket_) : ECANCELED;
    if (error != 0) {
        logInfo("failed to connect socket. errcode:{}", error);
        return false;
    }
    logInfo("Client connect OK ！ IP: {}:{} ", host_, port_);
    logInfo("socket is connect : 1");
    {
        const std::lock_guard lock(mutex_);
        progress_.state = LinkState::connected;
        progress_.localPort = localPortOf(socket_);
    }
    engine::wakeHost();
    return true;
}

std::optional<SocketRequest> SocketConnection::nextRequest() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
    // After a stop, what is still queued is handed out first; empty means stopped and drained.
    if (requests_.empty()) return {};
    SocketRequest request = std::move(requests_.front());
    requests_.pop_front();
    return request;
}

bool SocketConnection::writeAll(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process.
        const ssize_t written = ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written > 0) {
            logInfo("socket send succeed!");
            // The kernel may take only part: if 200 of 300 bytes go, the loop continues with the
            // last 100.
            bytes = bytes.subspan(written);
        } else if (!mayRetry(written) || !waitFor(POLLOUT)) {
            return false;
        }
    }
    return true;
}

void SocketConnection::receiveThreadMain() {
    logInfo("socket recv thread start!");
    while (receiveOneFrame()) {
    }
    // Wakes the send thread, which may be asleep waiting for a request, so that it can join this
    // one.
    stop();
    logInfo("thread recv is killed.");
}

bool SocketConnection::receiveOneFrame() {
    SerBuffer frame;
    uint32_t length = 0;
    if (!readExactly(replyLengthBytes, frame)) return false;
    frame.ReadUINT32(length);
    logInfo("socket recieve succeed!");
    // The lower bound also protects the subtraction below: a length of 5 would make 5 - 7 wrap to
    // a huge unsigned count. After a bad length the start of the next reply is unknown, so the
    // stream cannot go on.
    if (length < shortestReplyBytes || length > longestReplyBytes) {
        logInfo("bad frame length {}: ending the connection", length);
        return false;
    }

    SocketResponse reply;
    if (!readExactly(shortestReplyBytes - replyLengthBytes, frame)) return false;
    frame.SkipUINT8();
    frame.ReadUINT16(reply.id);
    // A length of 20 leaves 13 bytes of fields after the 7 already read; a length of 7 leaves
    // none, and the reply has an empty buffer.
    if (!readExactly(length - shortestReplyBytes, reply.buffer)) return false;
    logInfo("proto rev {}", reply.id);

    {
        const std::lock_guard lock(mutex_);
        replies_.push_back(std::move(reply));
        progress_.bytesReceived += length;
    }
    // The game may sleep between frames until something comes.
    engine::wakeHost();
    return true;
}

// The target grows with what arrives, not with what the server announced.
bool SocketConnection::readExactly(size_t count, SerBuffer& target) {
    std::array<uint8_t, longestRead> piece;
    while (count > 0 && !stopping_) {
        const ssize_t received = recv(socket_.get(), piece.data(), std::min(count, piece.size()), 0);
        if (received > 0) {
            target.append(std::span(piece).first(received));
            count -= received;
        } else if (!mayRetry(received) || !waitFor(POLLIN)) {
            return false;
        }
    }
    // Zero bytes asked for succeed even after a stop; a stop midway leaves `count` above zero and
    // the partial reply is discarded.
    return count == 0;
}
