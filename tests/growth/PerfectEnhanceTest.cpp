/*
 * Covers refining beyond the normal stages: which pieces are spent, what the window shows when no
 * further stage can be bought, and where closing leads. The fixture gives one blade to refine and
 * several near twins, each differing in one respect that decides whether it may be spent. Tests
 * open the window on a uid and read its named parts or the request it sends.
 */
#include "Game/growth/data/PerfectRules.h"
#include "Game/growth/view/perfect/Vey_OrderNodeEquipPerfectEnhance.h"
#include "Game/growth/view/perfect/Vey_PerfectEnhanceMain.h"
#include "Game/items/view/forge/Zan_LayerItemEnhance.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::HasSubstr, testing::Not, testing::UnorderedElementsAre;

class PerfectEnhanceTest : public WidgetTest {
protected:
    static constexpr uint16_t blade = 10719;
    // Of the five others, worn is in use, refined has been refined once and plain is of another
    // type, so spare and otherSpare are the two that can be spent.
    static constexpr uint64_t piece = 11, refined = 12, worn = 13, spare = 14, otherSpare = 15, plain = 16;

    PerfectEnhanceTest() {
        receive(ItemEquipReply{{{{worn, blade, 1, 0, 0, 7, 1}}}});
        receive(ItemNew{{{{piece, blade, 1, 10, 1}},
                         {{refined, blade, 1, 1, 1}},
                         {{spare, blade, 1, 0, 1}},
                         {{otherSpare, blade, 1, 0, 1}},
                         {{plain, sword, 1, 10, 1}}}});
    }

    // The uid must belong to a piece in the bag or worn, as the pointer is used unchecked.
    static const ItemData& item(uint64_t uid) { return *ItemManager::getInstance()->getItemDataByUID(uid); }
    Node* open(uint64_t uid) {
        setScreen({640, 960});
        Node* window = show(make<Vey_PerfectEnhanceMain>(uid, Vey_PerfectEnhanceMain::From::list));
        runSeconds(0.1f);
        return window;
    }
};

// Two spares qualify, but the present stage takes one. Either may be chosen, so the test reads
// which.
TEST_F(PerfectEnhanceTest, OnlyLooseUnrefinedTwinsAreSpentAndOnlyAsManyAsNeeded) {
    EXPECT_THAT(perfectSpares(item(piece)), UnorderedElementsAre(spare, otherSpare));
    const std::vector<uint64_t> first = perfectMaterials(item(piece));
    ASSERT_EQ(first.size(), 1u);

    open(piece);
    // The chosen spare is put on after the window opened. The request has to carry the other one,
    // so the window must choose again when tapped.
    ItemManager::getInstance()->setOwner(first.front(), 8, 1);
    tapButton("OnPerfectEnhanceClick");
    EXPECT_EQ(sent<ItemPftUprank>().materials, std::vector{first.front() == spare ? otherSpare : spare});
}

TEST_F(PerfectEnhanceTest, WithoutANextStageThereIsNothingToBuy) {
    // The piece starts at 10 and the blade has ten stages beyond that, so 20 is the last.
    ItemManager::getInstance()->setItemRank(piece, 20);
    const struct {
        uint64_t uid;
        bool hasStages, reached;
    } cases[] = {{piece, true, true}, {refined, true, false}, {plain, false, false}, {999, false, false}};
    // All four lack a stage to buy, for different reasons. The last stage shows its text in green,
    // the blade refined once shows it in another colour, and a type without stages or an unknown
    // uid has no text node at all.
    for (const auto& [uid, hasStages, reached] : cases) {
        SCOPED_TRACE(uid);
        Node* window = open(uid);
        if (reached) screenshot("perfect-last-stage");
        EXPECT_FALSE(part(window, "m_pPerfectEnhanceButton")->isVisible());
        EXPECT_EQ(part(window, "m_pMaxTip")->isVisible(), hasStages);
        const Node* stage = part(window, "m_pDes");
        EXPECT_EQ(stage != nullptr, hasStages);
        EXPECT_EQ(stage && stage->getColor() == colors::green, reached);
        // Takes the window away so that the next one is not opened on top of it.
        window->removeFromParent();
    }
}

TEST_F(PerfectEnhanceTest, ClosingLeadsBackToTheRefineWindowThatOpenedIt) {
    setScreen({640, 960});
    show(make<Zan_LayerItemEnhance>(piece));
    runSeconds(0.1f);
    tapButton("OnPerfectEnhanceClick");
    // The refine window's title has to be gone here, or finding it after closing would prove
    // nothing.
    EXPECT_THAT(shownText(), Not(HasSubstr("装备精炼")));
    tapButton("onCloseClick");
    EXPECT_THAT(shownText(), HasSubstr("装备精炼"));
}

TEST_F(PerfectEnhanceTest, StagesAndKindsTellTheirAttributes) {
    EXPECT_EQ(perfectStageText(blade, 5), "攻击+300   吸血+3%");
    // One past the tenth stage gives no value rather than an empty text.
    EXPECT_EQ(perfectStageText(blade, 11), std::nullopt);
    EXPECT_THAT(words(place(make<Vey_OrderNodeEquipPerfectEnhance>(blade))), HasSubstr("攻击: "));
    // Built from a piece, the node shows the stage reached. Built from a type, as above, it lists
    // attributes.
    EXPECT_THAT(words(place(make<Vey_OrderNodeEquipPerfectEnhance>(item(refined)))),
                testing::AllOf(HasSubstr("+1"), Not(HasSubstr("攻击"))));
    screenshot("perfect-icons");
}

}  // namespace
