/*
 * Runs the client and the sandbox server in step on one frame loop. Each frame moves the client,
 * advances the sandbox by the same time and then carries the bytes between them. settle repeats
 * frames until neither side has work left, and both ways of starting a test rest on it. Reading
 * the sent requests exchanges bytes once more and then empties the sandbox's record.
 */
#include "tests/support/game/SandboxTest.h"

#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "Game/login/LoadingList.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "engine/platform/Http.h"
#include "engine/scene/Director.h"

SandboxTest::~SandboxTest() {
    for (const std::string& problem : sandbox_.takeProblems()) ADD_FAILURE() << problem;
}

sandbox::Player& SandboxTest::connectAs(Profile profile) {
    sandbox::Player& player = sandbox_.logInDirectly(profile);
    SocketClient* client = SocketClient::getInstance();
    client->setServerIP(sandbox::Sandbox::host);
    client->setServerPort(sandbox_.gamePort());
    // Sent by hand so that the settle below brings in the server's time before the test goes on.
    client->getHeartBit().cs_account_heart();
    settle();
    return player;
}

sandbox::Player& SandboxTest::startAs(Profile profile) {
    connectAs(profile);
    requestInitialData();
    // Again, now that the managers are there to hear what a login pushes.
    sandbox::Player& player = sandbox_.logInDirectly(profile);
    settle();
    engine::director().replaceScene(Zan_SceneMain::scene());
    settle();
    sandbox_.forgetRequests();
    return player;
}

void SandboxTest::settle() {
    // One frame takes in what has arrived, and the next redraws.
    constexpr int quietFramesWanted = 3;
    int quietFrames = 0;
    const bool settled = runUntil(
        [&] {
            const bool delivering = SocketClient::isAlive() && SocketClient::getInstance()->hasResponses();
            // One busy frame starts the count again: it takes four quiet ones in a row to get past
            // 3.
            quietFrames = delivering || sandbox_.isBusy() || engine::http().isBusy() ? 0 : quietFrames + 1;
            return quietFrames > quietFramesWanted;
        },
        60);
    EXPECT_TRUE(settled) << "the client and the sandbox never stop talking";
}

void SandboxTest::runFrame() {
    GameTest::runFrame();
    sandbox_.advance(frameSeconds);
    exchangeBytes();
}

void SandboxTest::exchangeBytes() {
    EXPECT_TRUE(sandbox_.settle(SocketClient::progress, [] { return engine::http().waitForReplies({}); }))
        << "bytes are stuck between the client and the sandbox";
}

std::vector<sandbox::SeenRequest> SandboxTest::takeSent() {
    // Requests still on their way have to reach the sandbox before its record is read and emptied.
    exchangeBytes();
    std::vector<sandbox::SeenRequest> requests = sandbox_.requests();
    sandbox_.forgetRequests();
    std::erase_if(requests, [](const auto& request) { return request.id == AccountHeart::id; });
    return requests;
}
