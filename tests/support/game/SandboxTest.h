// A game test whose server is the sandbox, over real sockets. Every frame also advances the sandbox. A
// request that it cannot answer fails the test.
//
//     connectAs(Profile::veteran);
//     Zan_GerManager::getInstance()->cs_ger_info();
//     settle();
#pragma once

#include "Common/net/Messaging.h"
#include "tests/support/game/GameTest.h"

class SandboxTest : public GameTest {
protected:
    using Profile = sandbox::Profile;

    SandboxTest() = default;
    ~SandboxTest() override;

    /// Connects without a login, and settles: the server's clock is known afterwards.
    sandbox::Player& connectAs(Profile profile);
    /// Connects, loads what a login loads and runs the main scene. The requests of all that are forgotten.
    sandbox::Player& startAs(Profile profile);
    /// Runs frames until every request is answered, every reply delivered and the windows have redrawn.
    void settle();
    void runFrame() override;

    /// `sandbox_.server().passTime(seconds)` moves its clock without frames.
    sandbox::Sandbox sandbox_;

private:
    /// What the sandbox has seen, heartbeats aside.
    std::vector<sandbox::SeenRequest> takeSent() override;
    void exchangeBytes();
};

/// A sandbox test that sends requests of its own and reads what the sandbox answers.
class SandboxAskTest : public SandboxTest, public MessageListener {
protected:
    template <class Reply>
    Reply ask(const auto& request) {
        Reply heard;
        listen<Reply>([&](const Reply& reply) { heard = reply; });
        send(request);
        settle();
        stopListening(Reply::id);
        return heard;
    }
};
