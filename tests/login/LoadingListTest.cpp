#include "Game/login/LoadingList.h"

#include "Common/net/AccountMessages.h"
#include "Common/net/SocketClient.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/RoleMessages.h"
#include "tests/support/game/SandboxTest.h"

namespace {

class LoadingList : public SandboxTest {
protected:
    void load(Profile profile) {
        connectAs(profile);
        requestInitialData();
        settle();
    }
};

TEST_F(LoadingList, TheSandboxAnswersEveryRequestForBothPlayers) {
    for (const Profile profile : {Profile::veteran, Profile::newcomer}) {
        SocketClient::destroyInstance();
        releaseManagers();
        load(profile);
        EXPECT_EQ(Zan_GerManager::getInstance()->getGerDataArray().size() > 10, profile == Profile::veteran);
        EXPECT_EQ(toastText(), "");
        EXPECT_FALSE(isWaiting());
    }
}

// Only the channel whose store reviews the builds asks whether this one is under review.
TEST_F(LoadingList, OnlyTheReviewingStoreAsksForTheReview) {
    for (const int source : {1, 78}) {
        SCOPED_TRACE(source);
        SocketClient::destroyInstance();
        releaseManagers();
        bridge().answers["getSrcType"] = source;
        connectAs(Profile::veteran);
        sentIds();
        requestInitialData();
        EXPECT_EQ(std::ranges::count(sentIds(), IsUnderExamin::id), source == 78 ? 1 : 0);
        settle();
    }
}

// A manager that outlived the release would be deaf after a reconnect, which clears the registry.
TEST_F(LoadingList, NoListenerOutlivesTheRelease) {
    load(Profile::veteran);
    releaseManagers();
    EXPECT_THAT(SocketClient::getInstance()->registeredIds(), testing::ElementsAre(AccountKick::id));
}

}  // namespace
