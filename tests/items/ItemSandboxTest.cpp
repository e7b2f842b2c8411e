/*
 * Runs the client's item requests against a sandbox server and compares both ends afterwards. The
 * fixture connects as the veteran, asks for monsters, bag, worn items, rewards and costs, and
 * waits for the answers before a test begins. A test then sends requests through the shared
 * ItemManager, lets them settle and looks at the client, the server's player, or both. Requests
 * are answered only while settling, so anything read before that still shows the old state.
 */
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/PickerCandidates.h"
#include "Game/monsters/data/Zan_DataShowPic.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

class ItemSandboxTest : public SandboxTest {
protected:
    // The members below are initialised before this body runs, so the player is connected when the
    // first request goes out.
    ItemSandboxTest() {
        Zan_GerManager::getInstance()->cs_ger_info();
        items_.cs_item_bag();
        items_.cs_item_equip();
        items_.cs_daily_get_list();
        items_.cs_item_use_info();
        items_.cs_item_decompose_by_money_cost();
        items_.cs_item_decompose_again_cost();
        Zan_TeamData::getInstance()->cs_ger_pos_list();
        settle();
    }

    /// So many of a template from the bag.
    std::vector<uint64_t> spares(uint16_t tid, size_t count) {
        std::vector<uint64_t> uids;
        for (const ItemData* item : items_.getItems()) {
            // Worn pieces are passed over, so a test never feeds away or sells what somebody has
            // on.
            if (item->itemID == tid && !item->getUsed() && uids.size() < count) uids.push_back(item->itemUID);
        }
        EXPECT_EQ(uids.size(), count) << tid;
        // A shortage fails the expectation above but does not end the test; padding with uid 0
        // keeps later indexing such as [0] within the vector.
        uids.resize(count);
        return uids;
    }
    uint64_t spare(uint16_t tid) { return spares(tid, 1)[0]; }
    // The uid must be one the client holds, since the pointer is dereferenced at once. Tests that
    // expect an item to be gone ask getItemDataByUID instead.
    const ItemData& item(uint64_t uid) { return *items_.getItemDataByUID(uid); }

    /// Lets the requests be answered; afterwards both ends must hold the same items.
    void settleInStep() {
        settle();
        const auto facts = [](const ItemData& i) {
            // A number of 0 and a number of 1 both mean a single piece here, so they are made
            // equal before comparing.
            return std::tuple(i.itemID, i.itemLevel, i.itemRank, std::max(i.itemNumber, 1u), i.itemGerID,
                              i.itemPos, i.exp, i.enchantType, i.enchantLevel);
        };
        // Keyed by uid, so the order in which either end lists its items does not matter.
        std::map<uint64_t, decltype(facts({}))> client, server;
        for (const ItemData* i : items_.getItems()) client[i->itemUID] = facts(*i);
        for (const ItemData& i : sandbox::itemsOf(player_)) server[i.itemUID] = facts(i);
        // The client keeps the resolve coin as an item under a uid of its own, which the server's
        // item list does not have.
        client.erase(ItemStore::resolveCoinUid);
        EXPECT_EQ(client, server);
    }

    sandbox::Player& player_ = connectAs(Profile::veteran);
    ItemManager& items_ = *ItemManager::getInstance();
    const uint64_t leader_ = sandbox::veteranLineUp[0];
};

TEST_F(ItemSandboxTest, TheVeteransBagIsSavedWhole) {
    settleInStep();
    EXPECT_GT(items_.getItemCountInPacket(), 200u);
    for (const ItemData* owned : items_.getItems()) EXPECT_TRUE(owned->getTemplete()) << owned->itemID;

    // Using an item first means the save has to carry a change made in this session, not just the
    // profile as it started.
    items_.cs_item_use(spare(20011), 1);
    settle();
    const auto loaded = sandbox::Player::load(player_.server(), player_.save());
    EXPECT_EQ(sandbox::countItem(*loaded, 20011), sandbox::countItem(player_, 20011));
    // The nine pieces on the leader show that wearer and position are saved along with the items
    // themselves.
    EXPECT_EQ(sandbox::itemsWornBy(*loaded, leader_).size(), 9u);
}

TEST_F(ItemSandboxTest, TheHandbookHasWhatIsOwned) {
    using Page = Zan_DataShowPic::Page;
    Zan_DataShowPic& book = *Zan_DataShowPic::getInstance();
    book.cs_gather_get_list(GatherKind::equipment);
    // These two requests are enough for the three pages checked below; trainer equipment has a
    // page but no request of its own.
    book.cs_gather_get_list(GatherKind::treasures);
    settle();
    for (const ItemData* owned : items_.getItems()) {
        SCOPED_TRACE(owned->itemID);
        const Zan_PicShow picture{.id = owned->itemID};
        if (isMonsterEquipment(owned->itemType)) EXPECT_TRUE(book.isGathered(Page::equipment, picture));
        if (isTrainerEquipment(owned->itemType)) EXPECT_TRUE(book.isGathered(Page::roleEquipment, picture));
        if (isTreasure(owned->itemType)) EXPECT_TRUE(book.isGathered(Page::treasures, picture));
    }
}

TEST_F(ItemSandboxTest, WearingMovesItemsInTheLineUp) {
    const Zan_TeamData& team = *Zan_TeamData::getInstance();
    const uint64_t last = sandbox::veteranLineUp[5];
    // The last argument is the present wearer. The leader's piece goes straight to the last
    // monster without a stop in the bag, so both places in the team must change.
    items_.cs_item_up_equip(last, 1, items_.getWornItem(leader_, 1)->itemUID, leader_);
    settleInStep();
    EXPECT_FALSE(team.itemInTeam(0, 10719));
    EXPECT_TRUE(team.itemInTeam(5, 10719));

    items_.cs_item_down_equip(leader_, 11);
    // Position 11 is cleared by naming the wearer, position 1 by naming the uid of the piece
    // itself.
    items_.cs_item_down_equip(items_.getWornItem(last, 1)->itemUID, 1);
    settleInStep();
    EXPECT_EQ(items_.getWornItem(leader_, 11), nullptr);
    EXPECT_FALSE(team.itemInTeam(5, 10719));

    // The last monster has just lost its piece at position 1, so the automatic choice has a gap to
    // fill. Equipment and runes are separate modes and need a request each.
    for (const uint64_t owner : {last, ItemPosition::trainerOwner}) {
        items_.cs_item_auto_up_equip(owner, AutoEquipMode::equipment);
        items_.cs_item_auto_up_equip(owner, AutoEquipMode::runes);
    }
    settleInStep();
    EXPECT_EQ(sandbox::itemsWornBy(player_, last).size(), 10u);
    EXPECT_EQ(sandbox::itemsWornBy(player_, ItemPosition::trainerOwner).size(), 9u);
}

TEST_F(ItemSandboxTest, TheTrainerWearsWhatItsPickersOffer) {
    using namespace ItemPosition;
    std::vector<uint8_t> positions(trainerEquipment.begin(), trainerEquipment.end());
    positions.insert(positions.end(), badges.begin(), badges.end());
    for (const uint8_t position : positions) {
        const ItemData* worn = items_.getWornItem(trainerOwner, position);
        // A uid of 0 stands for an empty position, where there is no worn piece to leave out.
        const Candidates::Uids offered = Candidates::forSlot(position, worn ? worn->itemUID : 0);
        ASSERT_FALSE(offered.empty()) << int{position};
        // The 0 takes the place of a present wearer.
        items_.cs_item_up_equip(trainerOwner, position, offered.front(), 0);
        // Each change is settled before the next position is looked at, because the offers depend
        // on what is worn by then.
        settleInStep();
        const ItemData* now = items_.getWornItem(trainerOwner, position);
        ASSERT_TRUE(now) << int{position};
        EXPECT_EQ(now->itemUID, offered.front()) << int{position};
    }
    // The name proves that the fifth position took a watch and not just any piece.
    EXPECT_NE(items_.getWornItem(trainerOwner, trainerEquipment[4])->getTemplete()->name.find("腕表"),
              std::string::npos);

    // A second badge of one type is refused.
    const uint64_t twin =
        Candidates::forSlot(badges[0], items_.getWornItem(trainerOwner, badges[0])->itemUID)[0];
    // The twin was offered as a replacement for the badge in badges[0]. In badges[2] it would sit
    // beside that badge instead, so the server turns it down and it stays in the bag.
    items_.cs_item_up_equip(trainerOwner, badges[2], twin, 0);
    settleInStep();
    EXPECT_FALSE(item(twin).getUsed());
}

TEST_F(ItemSandboxTest, ItemsGrow) {
    const auto swords = spares(10401, 2);
    const int64_t coins = sandbox::balance(player_, Currency::coins);
    // Coins and price are read before the request, as the price belongs to the level the sword has
    // now.
    const uint32_t price = items_.getEnhanceItemCostByUID(swords[0]);
    items_.cs_item_reinforce(swords[0], 0);
    settleInStep();
    EXPECT_EQ(sandbox::balance(player_, Currency::coins), coins - price);

    // Three requests go out in a row: the first takes the sword to level 80, the second eats the
    // other sword for one rank, and the third gives the first enchantment level.
    items_.cs_item_max_reinforce(swords[0], 0);
    items_.cs_item_up_rank(swords[0], swords[1], 0, 0);
    items_.cs_item_enchant(2, 0, swords[0]);
    settleInStep();
    EXPECT_EQ(std::tuple(item(swords[0]).itemLevel, item(swords[0]).itemRank, item(swords[0]).enchantLevel),
              std::tuple(80, 1, 1));

    const uint64_t treasure = spare(11404), rune = spare(12301),
                   perfect = items_.getWornItem(leader_, 1)->itemUID;
    items_.cs_item_eat(treasure, {spare(11405), spare(11406)});
    settleInStep();
    items_.cs_stone_eat(rune, spares(12400, 2));
    settleInStep();
    // The material is of the same template as the leader's own piece; spares skips worn items, so
    // the piece cannot be chosen as food for itself.
    items_.cs_item_pft_uprank(perfect, spares(10719, 1));
    settleInStep();
    EXPECT_EQ(std::tuple(item(treasure).itemRank, item(rune).itemLevel, item(perfect).itemRank),
              std::tuple(1, 5, 11));
}

TEST_F(ItemSandboxTest, AFullStackStartsAnother) {
    constexpr uint16_t apples = 20035;
    const uint32_t owned = sandbox::countItem(player_, apples);
    // Whatever the veteran owns, this leaves 65525 apples, ten short of a full stack.
    sandbox::giveItem(player_, apples, UINT16_MAX - owned - 10);
    sandbox::giveItem(player_, apples, 1000);
    settleInStep();
    // Of the 1000, ten fill the first stack to 65535 and 990 begin a second.
    EXPECT_EQ(items_.getItemEntityCount(apples), UINT16_MAX + 990u);
    EXPECT_EQ(sandbox::countItem(player_, apples), UINT16_MAX + 990u);
    // The next goes to the stack that has room.
    sandbox::giveItem(player_, apples, 10);
    settleInStep();
    // The second stack grows from 990 to 1000; a third is not begun.
    EXPECT_EQ(items_.getItemEntityCount(apples), UINT16_MAX + 1000u);
    EXPECT_EQ(spares(apples, 2).size(), 2u);
}

TEST_F(ItemSandboxTest, ARefineEatsWhatItsWindowOffers) {
    const uint64_t sword = spare(10501);
    const uint64_t sameStar = sandbox::giveItem(player_, 10519),
                   otherStar = sandbox::giveItem(player_, 10601);
    // The gifts come from the server's side, so the client must hear of them before it can offer
    // them.
    settle();
    const Candidates::Uids offered = Candidates::forRefine(sword);
    EXPECT_TRUE(contains(offered, sameStar));
    EXPECT_FALSE(contains(offered, otherStar));

    // The wrong star is sent first and must be refused. Had it been eaten too, the rank below
    // would be 2 instead of 1.
    items_.cs_item_up_rank(sword, otherStar, 0, 0);
    items_.cs_item_up_rank(sword, sameStar, 0, 0);
    settleInStep();
    EXPECT_EQ(item(sword).itemRank, 1);
    EXPECT_FALSE(items_.getItemDataByUID(sameStar));
}

TEST_F(ItemSandboxTest, ItemsTurnIntoOtherThings) {
    items_.cs_item_use(spare(20012), 5);
    items_.cs_item_use(spare(20012), 1);
    settleInStep();
    EXPECT_EQ(items_.getUseItemLastTimesByTID(20012), 0);
    // Seven are still in the bag when no use is left, so it is the limit on uses that ends this
    // and not the stack.
    EXPECT_EQ(items_.getItemEntityCount(20012), 7u);

    // Counted beforehand, because the compounds below must add exactly one monster.
    const size_t monsters = sandbox::monstersOf(player_).size();
    items_.cs_item_compound(33010);
    items_.cs_item_compound(40401);
    items_.cs_item_x_get(10725, spares(10501, 3));
    // The sale request names no items; it takes those that were marked ready beforehand.
    items_.setReadyForSell(spare(10101), true);
    items_.cs_item_sell();
    settleInStep();
    EXPECT_EQ(sandbox::monstersOf(player_).size(), monsters + 1);
    EXPECT_EQ(items_.getItemEntityCount(21141), 8u);
    // Three of 10501 do not buy a 10725, so none is found in the bag. The later exchange of two
    // for a 10506 does go through.
    EXPECT_FALSE(items_.getItemInPackage(10725));
    EXPECT_FALSE(items_.getItemInPackage(10101));

    items_.cs_item_x_get(10506, spares(10501, 2));
    // The selection is shared state in the manager, filled here by the test as the window would
    // fill it.
    items_.resolveSelection() = {{false, spare(10307)}};
    items_.cs_item_decompose(items_.resolveSelection());
    settleInStep();
    // Neither request names an item, so they are sent once the decompose before them has been
    // answered.
    items_.cs_item_decompose_again();
    items_.cs_item_decompose_by_money();
    settleInStep();
    EXPECT_EQ(items_.getItemEntityCount(10506), 4u);
    EXPECT_EQ(items_.getDecomposeID(), 2u);
}

TEST_F(ItemSandboxTest, EachRewardOfTheBarIsClaimedOnce) {
    for (const auto kind : {DailyRewardKind::title, DailyRewardKind::daily, DailyRewardKind::level}) {
        // The state is asked for anew before and after the draw, as the answer changes it.
        EXPECT_EQ(items_.getRewardState(kind)->isGet, DailyRewardState::claimable);
        items_.cs_daily_draw(kind);
        settleInStep();
        EXPECT_EQ(items_.getRewardState(kind)->isGet, DailyRewardState::claimed);
    }
    const int64_t coins = sandbox::balance(player_, Currency::coins);
    // A second draw of the same reward must pay nothing, hence the unchanged balance.
    items_.cs_daily_draw(DailyRewardKind::daily);
    settle();
    EXPECT_EQ(sandbox::balance(player_, Currency::coins), coins);
}

}  // namespace
