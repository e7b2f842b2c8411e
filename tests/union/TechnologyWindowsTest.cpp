// The technology window against the sandbox: pages, drawers, donations and the notices of a level-up.
#include "Game/player/data/Currency.h"
#include "Game/player/data/showRewards.h"
#include "Game/union/data/TechnologyRules.h"
#include "Game/union/view/technology/UnionTechnologyNotice.h"
#include "Game/union/view/technology/Zan_LayerMainUnionTechnology.h"
#include "Game/union/view/technology/Zan_LayerUnionTechnologyResource.h"
#include "Game/union/view/technology/Zan_NodeUnionTechnologyUnit.h"
#include "tests/support/game/SandboxTest.h"
#include "tests/union/UnionTest.h"

namespace {

using testing::HasSubstr;

using TechnologyRulesTest = UnionTest;

TEST_F(TechnologyRulesTest, BonusesArePlainNumbersOrPercentagesByPageAndNumber) {
    const auto* tables = Vey_UnionTechnologyConfig::getInstance();
    // value() throws when a row has no bonus texts, so a broken row ends the test with an error
    // instead of comparing nonsense.
    const auto textsOf = [&](uint32_t id) { return bonusTexts(*tables->getTechnologyByID(id)).value(); };
    // Attack on the first page is a number; 128 of the same page and the third page are percentages.
    EXPECT_EQ(textsOf(101002).now, "攻击 + 240");
    EXPECT_EQ(textsOf(101002).next, "360");
    EXPECT_THAT(textsOf(128001).now, HasSubstr(" + "));
    EXPECT_THAT(textsOf(128001).next, testing::EndsWith("%"));
    EXPECT_THAT(textsOf(109001).now, testing::EndsWith("%"));
    // The row is copied before its page is changed, which leaves the shared table as it was for
    // later tests. Page 5 gives no texts at all.
    Technology unknownPage = *tables->getTechnologyByID(101002);
    unknownPage.techtype = 5;
    EXPECT_FALSE(bonusTexts(unknownPage));
}

TEST_F(TechnologyRulesTest, NothingNeededIsNoProgress) {
    // A need of zero gives 0 and must not be divided by; 1 of 4 gives 25.
    EXPECT_EQ(donatedPercent(5, 0), 0);
    EXPECT_EQ(donatedPercent(1, 4), 25);
    const TecMaterial coins{CurrencyItem::coins, 2'000'000, TecMaterial::item};
    // For a need of 2,000,000 coins the smallest step offered is 10,000.
    EXPECT_EQ(donationSteps(coins)->grades[0], 10'000);
    // Experience kinds are refused in different ways: gerExp has neither steps nor a held amount,
    // and roleExp cannot be donated now.
    EXPECT_FALSE(donationSteps({CurrencyItem::gerExp, 10, TecMaterial::item}));
    EXPECT_FALSE(canDonateNow({CurrencyItem::roleExp, 10, TecMaterial::item}));
    EXPECT_FALSE(heldAmount({CurrencyItem::gerExp, 10, TecMaterial::item}));
    EXPECT_EQ(donationProgress({18001, 40, TecMaterial::item}, 12), "12/40");
}

TEST_F(TechnologyRulesTest, CoinsDonatedOutOfRangeReadAsTheOtherAmounts) {
    const TecMaterial coins{CurrencyItem::coins, 2'000'000, TecMaterial::item};
    // The need is shortened to units of ten thousand, 2,000,000 becoming 200万, while the donated
    // 250,000 is written in full. A negative amount reads as 0, and the largest 64-bit number as a
    // dash.
    EXPECT_EQ(donationProgress(coins, 250'000), "250000/200万");
    EXPECT_EQ(donationProgress(coins, -1), "0/200万");
    EXPECT_EQ(donationProgress(coins, INT64_MAX), "—/200万");
}

class TechnologyWindowsTest : public SandboxTest {
protected:
    // Fetches the union and its technologies and lets the replies arrive before the window is
    // built. The returned reference keeps the window alive for the test.
    Ref<Zan_LayerMainUnionTechnology> open() {
        startAs(Profile::veteran);
        Zan_UnionManager::getInstance()->cs_family_get_info();
        Zan_UniontechnologyDataManager::getInstance()->cs_familyTek_info();
        settle();
        auto window = make<Zan_LayerMainUnionTechnology>();
        pushOverMainScene(*window);
        settle();
        // Reading the sent ids here discards those of the opening, so that a later reading holds
        // just what the test itself caused.
        sentIds();
        return window;
    }
    // Fails with an exception if the index is past the last row or the row is of another type. The
    // row belongs to the window, so fetch it again after the window may have rebuilt its rows.
    Zan_NodeUnionTechnologyUnit& row(const Zan_LayerMainUnionTechnology& window, size_t index) {
        return dynamic_cast<Zan_NodeUnionTechnologyUnit&>(*window.getRows().getRows().at(index));
    }
};

TEST_F(TechnologyWindowsTest, PagesShowTheirTechnologiesAndADrawerOpensOnce) {
    const auto window = open();
    const size_t firstPage = window->getRows().getRows().size();
    EXPECT_GT(firstPage, 0u);
    EXPECT_THAT(shownText(), HasSubstr("锋锐训练"));
    window->selectPage(Zan_LayerMainUnionTechnology::output);
    settle();
    EXPECT_THAT(shownText(), testing::Not(HasSubstr("锋锐训练")));
    // Goes back to the first page before a row is taken, so that the reference below is to a row
    // now on show.
    window->selectPage(Zan_LayerMainUnionTechnology::attack);
    settle();

    // Two taps within the drawer's move toggle it once.
    Zan_NodeUnionTechnologyUnit& first = row(*window, 0);
    first.onDrawerClicked();
    first.onDrawerClicked();
    // Had both taps counted, the second would have closed the drawer again.
    EXPECT_TRUE(first.isOpen());
    EXPECT_GT(first.getOpenDrawerHeight(), first.getRowHeight() / 2);
}

TEST_F(TechnologyWindowsTest, ADonationFillsTheBarAndTheLastOneRaisesTheLevel) {
    const auto window = open();
    Zan_NodeUnionTechnologyUnit& first = row(*window, 0);
    // Kept for the end of the test: a new level starts its bar afresh, so the share must then be
    // lower than this one.
    const float before = first.getPercent();
    first.onDrawerClicked();
    settle();
    tapButton("onIconClicked");
    settle();
    // The pop-up is found by its tag, and this plain pointer doesn't keep it alive. It must not be
    // used once the level-up has closed the pop-up.
    auto* popup =
        window->getChildByTag<Zan_LayerUnionTechnologyResource>(Zan_LayerMainUnionTechnology::donationTag);
    ASSERT_TRUE(popup);
    // A second confirm before the reply sends nothing more.
    popup->onConfirmClicked(0);
    popup->onConfirmClicked(0);
    // One id proves that the second confirm was dropped, because both came before settle() let the
    // reply in.
    EXPECT_THAT(sentIds(), ElementsAre(FamilyTekDonate::id));
    settle();
    EXPECT_THAT(toastText(), HasSubstr("公会币"));
    // The reward toast is there at once, but the closed pop-up and the notice are looked for after
    // another second of running time.
    runSeconds(1);
    settle();
    // The level-up closes the pop-up, and its notice tells of the new level.
    EXPECT_FALSE(window->getChildByTag(Zan_LayerMainUnionTechnology::donationTag));
    EXPECT_THAT(shownText(), HasSubstr("科技升级"));
    // The row is fetched anew, since the one taken at the start may have been replaced during the
    // level-up.
    EXPECT_LT(row(*window, 0).getPercent(), before);
}

}  // namespace
