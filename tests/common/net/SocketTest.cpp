// The client against a server that misbehaves, over real sockets.
#include <poll.h>
#include <sys/socket.h>

#include "Common/net/SocketClient.h"
#include "sandbox/Loopback.h"
#include "sandbox/SocketSession.h"
#include "tests/common/net/Recorder.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre, testing::IsEmpty;

using Hello = EmptyMessage<0x0A0B>;
// A request starts with its length in two bytes, which counts itself: 2 for the length, 1 for the
// flag and 2 for the id make 5. Replies carry a length of four bytes instead.
constexpr auto helloFrame = "0005 00 0A0B";

// For the folder of open descriptors the count includes the one used for listing it, which does
// not matter when two counts are compared.
size_t entriesIn(const char* folder) {
    return std::ranges::distance(std::filesystem::directory_iterator(folder));
}

// The test plays the server itself: it listens on a loopback port, accepts the client as peer_ and
// exchanges raw bytes with it, while recorder_ notes the replies that get through.
class Socket : public GameTest {
protected:
    static SocketClient& client() { return *SocketClient::getInstance(); }
    static LinkState state() { return SocketClient::progress().state; }

    void aimAt(const engine::Descriptor& listener, std::string host = "127.0.0.1") {
        client().setServerIP(std::move(host));
        client().setServerPort(sandbox::portOf(listener));
    }

    void accept() {
        // Polling first puts a limit on the wait; a bare accept would block for good if the client
        // never came.
        pollfd waiting{listener_.get(), POLLIN};
        ASSERT_EQ(poll(&waiting, 1, patienceMs), 1);
        peer_ = sandbox::acceptFrom(listener_);
    }

    void connect() {
        aimAt(listener_);
        // The client connects when there is something to send, so a request comes first. It is
        // read here to leave the stream empty for the test that follows.
        send(Hello{});
        accept();
        ASSERT_EQ(hexOf(read(5)), helloFrame);
        ASSERT_TRUE(waitUntil([] { return client().isConnected(); }));
    }

    // One recv may bring only part of the data, so it is repeated until the count is reached, the
    // link ends or nothing comes in time. The result is then shorter than asked for, and an empty
    // one means that no byte arrived.
    SerBuffer read(size_t count) {
        std::vector<uint8_t> bytes(count);
        size_t got = 0;
        for (pollfd readable{peer_.get(), POLLIN}; got < count && poll(&readable, 1, patienceMs) == 1;) {
            const ssize_t received = recv(peer_.get(), bytes.data() + got, count - got, 0);
            if (received <= 0) break;
            got += received;
        }
        bytes.resize(got);
        return SerBuffer(bytes);
    }

    void write(std::span<const uint8_t> bytes) {
        for (pollfd writable{peer_.get(), POLLOUT}; !bytes.empty() && poll(&writable, 1, patienceMs) == 1;) {
            // Without MSG_NOSIGNAL, writing to a link the client has closed would raise SIGPIPE
            // and end the whole test program.
            const ssize_t written = ::send(peer_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            ASSERT_GT(written, 0);
            bytes = bytes.subspan(written);
        }
    }
    void write(std::string_view hex) { write(bytesOf(hex).bytes()); }

    void awaitLoss() {
        ASSERT_TRUE(waitUntil([] { return state() == LinkState::none; }));
        EXPECT_FALSE(client().isConnected());
    }

    /// Far below any time-out of the system, and far above what a loaded machine needs.
    static void expectPromptDestruction() {
        const auto start = std::chrono::steady_clock::now();
        SocketClient::destroyInstance();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
    }

    static constexpr int patienceMs = 20'000;
    engine::Descriptor listener_ = sandbox::listenOnLoopback();
    // Assigning an empty descriptor closes the server's end, which is how the tests hang up.
    engine::Descriptor peer_;
    Recorder recorder_;
};

TEST_F(Socket, RequestsWaitForAnAddressWhichMayBeAName) {
    send(Hello{});
    send(Code{9});
    // Without an address the attempt is only logged, and both requests must stay queued in their
    // order.
    runSeconds(1.1f);
    EXPECT_TRUE(logged("connect ip:"));
    aimAt(listener_, "localhost");
    runFrame();
    accept();
    EXPECT_EQ(hexOf(read(11)), "0005 00 0A0B  0006 00 0304 09");
}

TEST_F(Socket, FramesSplitAtAnyByteOrRunTogetherArriveWhole) {
    connect();
    // The middle frame has no handler, and the flag of the last is not zero.
    const SerBuffer stream = bytesOf("00000008 00 0304 01  00000009 00 7777 AAAA  00000008 FF 0304 02");
    // The three frames take 8, 9 and 8 bytes, so there are 25 cuts. Cut 0 sends everything in one
    // piece.
    for (size_t cut = 0; cut < stream.bytes().size(); ++cut) {
        write(stream.bytes().first(cut));
        // The pause makes it likely that the client reads the two pieces separately.
        std::this_thread::sleep_for(2ms);
        write(stream.bytes().subspan(cut));
        ASSERT_TRUE(waitUntil([&] { return recorder_.codes.size() == 2; })) << cut;
        EXPECT_THAT(std::exchange(recorder_.codes, {}), ElementsAre(1, 2)) << cut;
    }
}

TEST_F(Socket, ABodyBeyondSixteenBitsArrivesWhole) {
    // The body is longer than the 65535 that two bytes can express. The byte values start again
    // after 255.
    Bytes large{std::vector<uint8_t>(200'000)};
    std::iota(large.bytes.begin(), large.bytes.end(), 0);
    std::optional<Bytes> arrived;
    recorder_.listen<Bytes>([&](const Bytes& reply) { arrived = reply; });
    connect();
    write(sandbox::replyFrame(Bytes::id, sandbox::encode(large)).bytes());
    ASSERT_TRUE(waitUntil([&] { return arrived.has_value(); }));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long vectors.
    EXPECT_TRUE(arrived->bytes == large.bytes);
}

TEST_F(Socket, ACloseInMidFrameLosesOnlyThatFrame) {
    // The connection breaks inside the length, after the flag, and one byte before the end: the
    // last frame announces 9 bytes and has 8.
    for (const std::string torn : {"0000", "00000008 00", "00000009 00 0304 03"}) {
        connect();
        write("00000008 00 0304 01  00000008 00 0304 02" + torn);
        peer_ = {};
        awaitLoss();
        EXPECT_THAT(std::exchange(recorder_.codes, {}), ElementsAre(1, 2)) << torn;
    }
}

TEST_F(Socket, AnImpossibleFrameLengthEndsTheConnection) {
    // Length, flag and id alone take 7 bytes, so 0, 3 and 6 are too short. The fourth value is one
    // byte above 16 MiB, and the last would be -1 if it were read as signed.
    for (const uint32_t length : {0u, 3u, 6u, (16u << 20) + 1, 0xFFFFFFFFu}) {
        connect();
        write(fmt::format("{:08x} 00 0304 01", length));
        awaitLoss();
        EXPECT_TRUE(logged(fmt::format("bad frame length {}:", length)));
    }
    EXPECT_THAT(recorder_.codes, IsEmpty());
}

TEST_F(Socket, ARefusedConnectionDropsItsRequestsAndTheNextOneTriesAgain) {
    // The temporary listener is closed once the statement ends, so the attempt is refused.
    aimAt(sandbox::listenOnLoopback());
    send(Code{1});
    awaitLoss();
    EXPECT_TRUE(logged("failed to connect socket"));
    // The first bytes read in here must be those of Hello, so a Code request kept from the failed
    // attempt would be noticed.
    connect();
}

TEST_F(Socket, ASilentServerIsGivenUpWithTheBeatAfterTheThirtieth) {
    connect();
    // The first beat comes with the connection, and each frame of 10.1 seconds brings one more.
    // The link holds through beat 30; beat 31 is still sent, and the client then gives up.
    for (int beat = 1; beat <= 31; ++beat) {
        ASSERT_EQ(hexOf(read(5)), "0005 00 271D") << beat;
        ASSERT_EQ(client().isConnected(), beat <= 30) << beat;
        engine::director().runFrame(10.1f);
    }
    EXPECT_EQ(hexOf(read(1)), "");
}

TEST_F(Socket, DestructionDoesNotWaitForAConnectionAttempt) {
    // With the listener's queue full, the system leaves a further attempt unanswered.
    listener_ = sandbox::listenOnLoopback(0);
    aimAt(listener_);
    send(Hello{});
    ASSERT_TRUE(waitUntil([] { return client().isConnected(); }));
    // The server never accepts the first connection, so it goes on filling the queue after the
    // client has left.
    client().disconnect();
    send(Hello{});
    std::this_thread::sleep_for(20ms);
    if (state() != LinkState::connecting) GTEST_SKIP() << "this system does not keep the attempt waiting";
    expectPromptDestruction();
}

TEST_F(Socket, DestructionDoesNotWaitForTheRestOfAFrameOrForAServerThatDoesNotRead) {
    connect();
    // The frame announces 0x1000, or 4096, bytes and only 7 of them come, so the client is left
    // waiting for the rest.
    write("00001000 00 0304");
    const SocketRequest large{SerBuffer(std::vector<uint8_t>(60'000))};
    // These are 12 million bytes that the server never reads, so the socket buffers fill up and
    // sending gets stuck.
    for (int i = 0; i < 200; ++i) client().Send(large);
    expectPromptDestruction();
}

TEST_F(Socket, AHundredReconnectsLeaveNoThreadOrDescriptor) {
    const auto reconnect = [this](int round) {
        connect();
        // Even rounds end with the client being destroyed, odd ones with the server hanging up.
        if (round % 2 == 0) SocketClient::destroyInstance();
        peer_ = {};
        awaitLoss();
    };
    // The sanitizers start a thread of their own beside the first of ours.
    reconnect(1);
    // Counted after one full round, so whatever the first connection sets up for good belongs to
    // the baseline.
    const size_t threads = entriesIn("/proc/self/task"), descriptors = entriesIn("/proc/self/fd");
    for (int round = 0; round < 100; ++round) ASSERT_NO_FATAL_FAILURE(reconnect(round));
    // A finished thread may take a moment to leave the list, so this count is waited for.
    EXPECT_TRUE(waitUntil([&] { return entriesIn("/proc/self/task") <= threads; }));
    EXPECT_EQ(entriesIn("/proc/self/fd"), descriptors);
}

}  // namespace
