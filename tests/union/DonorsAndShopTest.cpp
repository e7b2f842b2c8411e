// The donors' ranking and the union shop against the sandbox.
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/showRewards.h"
#include "Game/shop/view/union/Vey_UnionShop.h"
#include "Game/union/view/donation/Vey_LayerUnionTechnologyDonate.h"
#include "Game/union/view/donation/Vey_NodeUnionTechnologyDonate.h"
#include "tests/support/game/SandboxTest.h"
#include "tests/union/UnionTest.h"

namespace {

using testing::HasSubstr;

class DonorsAndShopTest : public SandboxTest {
protected:
    void SetUp() override {
        startAs(Profile::veteran);
        Zan_UnionManager::getInstance()->cs_family_get_info();
        Zan_UnionManager::getInstance()->cs_family_donate_contribution_summary();
        settle();
        // Empties the record, so that the tests do not find the requests made while logging in.
        sentIds();
    }
};

TEST_F(DonorsAndShopTest, ADonorOpensOnHisOwnDetailOnly) {
    auto ranking = make<Vey_LayerUnionTechnologyDonate>();
    pushOverMainScene(*ranking);
    settle();
    // Rows 0 and 1 are indexed below, so a shorter ranking has to end the test here.
    ASSERT_GE(ranking->getRows().getRows().size(), 2u);
    auto& first = dynamic_cast<Vey_NodeUnionTechnologyDonate&>(*ranking->getRows().getRows()[0]);
    first.onDrawerClicked();
    // Waiting begins with the click itself, before any reply, which is what holds back the second
    // request.
    EXPECT_TRUE(first.isWaiting());
    // A second tap while waiting asks nothing more.
    first.onDrawerClicked();
    EXPECT_THAT(sentIds(), ElementsAre(FamilyGetDonateContributeList::id));
    settle();
    EXPECT_TRUE(first.isOpen());
    EXPECT_GT(first.getOpenDrawerHeight(), 0);
    EXPECT_THAT(shownText(), HasSubstr("的捐献"));

    // A detail about somebody else leaves the row closed, and a later tap asks again.
    auto& second = dynamic_cast<Vey_NodeUnionTechnologyDonate&>(*ranking->getRows().getRows()[1]);
    second.onDrawerClicked();
    // Handed in before settle(), so it meets the row while it is still waiting. The result is 1, a
    // success, but the role is not the row's own: the waiting ends and the drawer stays shut.
    receive(FamilyDonateContributeReply{1, {.roleID = 424242}});
    settle();
    EXPECT_FALSE(second.isWaiting());
    EXPECT_FALSE(second.isOpen());
}

TEST_F(DonorsAndShopTest, TheShopOpensOnItsFixedGoodsAndRefreshesOnlyWithEnoughCoins) {
    auto shop = make<Vey_UnionShop>();
    pushOverMainScene(*shop);
    settle();
    EXPECT_EQ(shop->getTab(), Vey_UnionShop::fixed);
    shop->selectTab(Vey_UnionShop::rolled);
    settle();
    // Sets the coins to 0 just before the click, so the refusal does not depend on what the
    // veteran owns or on the price.
    receive(RoleUpdateUnionCoin{0});
    shop->onFreshClick();
    // The toast is there without settle(), so the client refuses by itself and no refresh is sent.
    EXPECT_EQ(toastText(), "公会货币不足");
    EXPECT_THAT(sentIds(), IsEmpty());
}

}  // namespace
