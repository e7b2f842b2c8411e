/*
 * Fills the monster store with server messages, builds a list window or a single row from it, taps
 * its buttons, and compares the shown text, the bytes sent and the calls that reach the opener.
 * The opener is a window that writes down each callback with its id, so a choice can be followed
 * from the tapped row back to the window that asked for it. Most tests start from the same four
 * monsters: one in the line-up, one partner, one free and one energy block.
 */
#include <numeric>

#include "Game/monsters/data/MonsterCandidates.h"
#include "Game/monsters/view/handbook/Zan_LayerShowPic.h"
#include "Game/monsters/view/list/Zan_NodeGerList.h"
#include "Game/monsters/view/list/Zan_NodeUpdateGerList.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum GerRowType;

constexpr uint16_t frog = 3010, fox = 4020, wolf = 5010, energyBlock = 7;
constexpr uint64_t fighter = 1, partner = 2, idle = 3, block = 4;

/// Stands for any window that opens a list.
struct Opener : Zan_LayerWindow, LevelUpTargetTaker, RankUpTaker, FoodTaker {
    // Calls are appended, so an exact comparison also shows that no second call came.
    std::string heard;

    void readLoadGer(uint64_t uid) override { heard += "level " + std::to_string(uid); }
    void resetGerID(uint64_t uid) override { heard += "rank " + std::to_string(uid); }
    void resetCostGerID(uint64_t uid) override { heard += "material " + std::to_string(uid); }
    void reloadData() override { heard += "reload"; }
};

class GerListTest : public WidgetTest {
protected:
    GerListTest() { opener_ = show(make<Opener>()); }

    // The records arrive as block, idle, partner, fighter, so the display order that the tests
    // expect cannot come from the order of arrival.
    void ownFour() {
        receive(GerNewList{
            {{block, energyBlock, 0, 40}, {idle, wolf, 2, 1}, {partner, ram, 0, 1}, {fighter, frog, 0, 1}}});
        receive(GerPosListReply{{{fighter, 3}}});
        receive(GerLieuPosListReply{{{partner, 1}}, 1});
    }
    /// Makes the window once the screen is a phone's.
    auto open(auto create) {
        setScreen({640, 960});
        const auto window = create();
        // Cleared after the window is made and before it is pushed, so that the text holds only
        // what the opener hears from then on.
        opener_->heard.clear();
        opener_->pushLayer(window, Push::inPlace);
        runFrames(2);
        return window;
    }
    void tapFirst(const Node* root, std::string_view name) {
        tap(part(root, name));
        runFrames(2);
    }

    Ref<Opener> opener_;
};

TEST_F(GerListTest, TheLineUpComesFirstAndEnergyBlocksLast) {
    ownFour();
    receive(GerNewList{{{5, fox, 0, 9}, {6, fox, 0, 1}, {7, ram, 0, 1}}});
    // Behind the team comes the wolf, then 5 for its level 9. Monsters 7 and 6 are both at level
    // 1, where the lower type id, 4010 before 4020, goes first.
    EXPECT_THAT(Candidates::monsters({}), ElementsAre(fighter, partner, idle, 5, 7, 6, block));
    Zan_GerManager::getInstance()->setGerInHomeLand(6, true);
    // The target itself, the two in the team and monster 6 in the homeland cannot be eaten. The
    // rest comes in the reverse of the display order, cheapest food first.
    EXPECT_THAT(Candidates::forMonsterLevelUp(idle), ElementsAre(block, 7, 5));
}

TEST_F(GerListTest, ARowShowsTheMarksAndButtonsOfItsType) {
    ownFour();
    const struct {
        uint64_t uid;
        GerRowType type;
        std::string shown;
    } cases[] = {
        {fighter, growth, "sprite_inbattle m_pNodeNomal "},
        {block, growth, ""},
        {fighter, standUp, "sprite_inbattle "},
        {idle, standUp, "m_pNodeChange "},
        {fighter, standUpOrUnload, "sprite_inbattle m_pNodeDown "},
        {partner, standUpOrUnload, "m_pIsAid "},
        {idle, rankUpTarget, "m_pNodeChooseNone "},
        {partner, mirror, "m_pNodeChooseNone "},
        {idle, mirror, ""},
        {idle, food, "m_pNodeChoose "},
        {idle, sale, "m_pNodeSale "},
        {idle, megaMaterial, "m_pNodeChooseMega "},
        {idle, GerRowType{77}, ""},
    };
    for (const auto& [uid, type, expected] : cases) {
        const Node* row = place(Zan_NodeGerUnit::create(uid, type));
        std::string shown;
        for (std::string name :
             {"sprite_inbattle", "m_pIsAid", "m_pNodeNomal", "m_pNodeSale", "m_pNodeChange", "m_pNodeDown",
              "m_pNodeChoose", "m_pNodeChooseMega", "m_pNodeChooseNone"})
            shown += part(row, name)->isVisible() ? name + " " : "";
        // The names are joined in the order of the list above with a space after each, so the
        // expected strings must keep that order and the last space. Type 77 is no known type and
        // shows no mark or button.
        EXPECT_EQ(shown, expected) << "monster " << uid << ", type " << static_cast<int>(type);
    }
    screenshot("monster-rows");
}

TEST_F(GerListTest, TheHeadOpensDetailsButNotOfABlockOrInAChoice) {
    ownFour();
    const auto opens = [&](uint64_t uid, GerRowType type) {
        return tapOpensSomething(part(place(Zan_NodeGerUnit::create(uid, type)), "node_icon"));
    };
    EXPECT_TRUE(opens(idle, growth));
    EXPECT_FALSE(opens(block, growth));
    EXPECT_FALSE(opens(idle, levelUpTarget));
}

TEST_F(GerListTest, AChoiceGoesToTheOpenerAndClosesTheList) {
    ownFour();
    receive(GerNewList{{{5, wolf, 0, 1}}});
    const std::pair<std::function<Ref<Zan_NodeGerList>()>, std::string> cases[] = {
        {[] { return Zan_NodeGerList::create(levelUpTarget); }, "level 1"},
        {[] { return Zan_NodeGerList::create(rankUpTarget); }, "rank 1"},
        {[] { return Zan_NodeGerList::createMaterials(wolf, idle); }, "material 5"},
    };
    for (const auto& [create, heard] : cases) {
        const auto list = open(create);
        EXPECT_THAT(shownText(), Not(HasSubstr("能量")));
        tapButton("onChooseNoneClick");
        EXPECT_EQ(opener_->heard, heard);
        EXPECT_TRUE(opener_->isRunning() && !list->isRunning());
    }
}

TEST_F(GerListTest, AStandUpListClosesOnlyOnSuccess) {
    ownFour();
    const auto list = open([] { return Zan_NodeGerList::createStandUp(standUpOrUnload, 2, true); });
    screenshot("monster-stand-up");
    tapButton("onDownClick");
    // Only the fighter stands in the line-up, so taking it down is refused with a toast.
    EXPECT_NE(toastText(), "") << "the last monster stays";
    tapButton("onChangeClick");
    // The position 2 given to the list leaves as 03, because the message counts positions from
    // one.
    EXPECT_EQ(sentHex(), "28D4 03 0000000000000003");
    receive(GerLieuStandupResult{4});
    // Any result but 1 must leave the list open, so that the player can choose again.
    EXPECT_TRUE(list->isRunning());
    receive(GerLieuStandupResult{1, 3, idle});
    EXPECT_FALSE(list->isRunning() || isWaiting());
}

TEST_F(GerListTest, TheGeneralListTakesAMonsterOutThroughItsRow) {
    ownFour();
    // A second monster joins the line-up first, because the last one may not be taken out.
    receive(GerStandupResult{1, 1, idle});
    open([] {
        return make<Vey_LayerGeneralItemList>(
            GeneralPick{.type = GeneralType::slotMonster, .teamType = 7, .teamPos = 2});
    });
    screenshot("monster-general-list");
    tapButton("onDownClick");
    EXPECT_EQ(sentHex(), "28ED 03");
}

TEST_F(GerListTest, TwentyMonstersCanBeChosenAsFood) {
    GerNewList herd;
    for (uint64_t uid = 1; uid <= 22; ++uid)
        herd.monsters.push_back({uid, frog, 0, static_cast<uint16_t>(uid)});
    receive(herd);
    // Shared with the list, which writes its choices straight into it. It holds 2 to 21, which is
    // the full number of 20, and 22 is the monster that eats.
    const auto chosen = std::make_shared<std::vector<uint64_t>>(20);
    std::iota(chosen->begin(), chosen->end(), 2);
    const auto list = open([&] { return make<Zan_NodeUpdateGerList>(chosen, 22); });
    screenshot("monster-food");

    // All are of one kind, so the lowest level comes first and the tapped row is monster 1, the
    // only one not chosen yet.
    tapFirst(list, "m_pNodeChoose");
    EXPECT_EQ(toastText(), "只能选择20个精灵");
    EXPECT_FALSE(part(list, "onSoldSelect2")->isVisible() || contains(*chosen, 1u));

    // Deleting a chosen monster must also take it out of the choice: 19 remain, and the same tap
    // now adds monster 1 at the end.
    receive(GerDel{{21}});
    runFrames(2);
    tapFirst(list, "m_pNodeChoose");
    EXPECT_TRUE(part(list, "onSoldSelect2")->isVisible());
    EXPECT_EQ(chosen->back(), 1u);

    tapButton("onSoldClick");
    EXPECT_EQ(opener_->heard, "reload");
    EXPECT_FALSE(list->isRunning());
}

TEST_F(GerListTest, AListWhoseMonstersVanishSaysThatItIsEmpty) {
    receive(GerNewList{{{idle, wolf, 2, 1}}});
    const auto list = open([] { return Zan_NodeGerList::create(growth); });
    EXPECT_THAT(shownText(), HasSubstr("数量1"));
    EXPECT_FALSE(part(list, "m_pNodeGer")->isVisible());
    receive(GerStandupResult{1, 1, idle});
    receive(GerDel{{idle}});
    runFrames(2);
    EXPECT_THAT(shownText(), testing::AllOf(HasSubstr("数量0"), HasSubstr("还没有精灵")));
    // A row for a monster that is no longer held stays blank instead of failing.
    EXPECT_EQ(words(Zan_NodeGerUnit::create(idle, growth)), "");
    screenshot("monster-list-empty");
}

TEST_F(GerListTest, TheHandbookLeavesNoGapForAHiddenOrUnknownPicture) {
    writeTable("xml/pic/monster.xml",
               R"(<pics><pic id="9" Activata="0"/><pic1 id="4010"/><pic2 id="4010"/></pics>)");
    const auto handbook = open([] { return make<Zan_LayerShowPic>(Zan_DataShowPic::Page::monsters); });
    EXPECT_THAT(shownText(), HasSubstr("还没有收集到图鉴"));
    receive(GatherNew{{GatherKind::monsters, {GatherValue::of(ram, 3)}}});
    runFrames(2);
    EXPECT_EQ(words(part(handbook, "m_pContainer")), "镇岳羊");
    // The picture stands at the left edge, so no room was kept for picture 9 before it.
    EXPECT_LT(part(handbook, "ItemIcon")->toWorld({}).x, 100);
}

}  // namespace
