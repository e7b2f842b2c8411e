/*
 * Checks both directions of the growth messages: the exact bytes that each request sends and
 * whether it blocks the screen, then the text that each refusal shows. The managers are singletons
 * whose state is set up by feeding them answers. A request's message id comes first in its bytes,
 * and its answer has the next id: 28F1 is 10481, answered by 10482.
 */
#include "Game/growth/Vey_ComposeInterface.h"
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/ui/Zan_Message.h"
#include "tests/support/game/GameTest.h"

namespace {

using GrowthRequestsTest = GameTest;

TEST_F(GrowthRequestsTest, EqualTheirBytesAndSomeWait) {
    auto* compose = Vey_ComposeMgr::getInstance();
    auto* skins = Vey_RoleSkinData::getInstance();
    auto* trainer = Vey_TrainerData::getInstance();
    auto* book = Vey_MagicBookManager::getInstance();
    const auto entrance = make<Vey_ComposeInterface>();
    // One row per request. The space-separated hex groups are the fields in sending order, and a
    // bar parts two messages sent by one call. Rows that leave out the last value expect no wait.
    const struct {
        std::function<void()> send;
        const char* bytes;
        bool waits = false;
    } cases[] = {
        {[&] { compose->cs_combine_do(ComposeMode::randomOfThree, 258, ComposeKind::equipment, {5, 6}); },
         "3391 03 0102 02 0002 0000000000000005 0000000000000006"},
        {[&] { compose->cs_ger_mirror_info(); }, "28EF"},
        {[&] { compose->cs_ger_mirror_convert(9); }, "28F1 0000000000000009"},
        {[&] { compose->cs_ger_mirror_commit(MirrorChoice::abandon); }, "28F3 02"},
        {[&] { entrance->onLoadingScene(); }, "3397 | 3399"},
        {[&] { entrance->cs_combine_do_mega(7120, 9); }, "339C 1BD0 0000000000000009", true},
        {[&] { skins->cs_skin_info(); }, "51AF"},
        {[&] { skins->cs_skin_compose(9011); }, "51A5 00002333"},
        {[&] { skins->cs_skin_activate(9011, 2); }, "51A7 00002333 02"},
        {[&] { skins->cs_skin_equip(9011); }, "51A9 00002333"},
        {[&] { skins->cs_skin_equip_down(); }, "51AB"},
        {[&] { trainer->cs_trSpecial_info(); }, "3B61"},
        {[&] { trainer->cs_trSpecial_select(1002); }, "3B63 03EA", true},
        {[&] { trainer->cs_trSpecial_clear(); }, "3B65", true},
        {[&] { book->cs_magicbook_swallow_ger(1, 2, 9, 3); }, "3A99 01 0002 0000000000000009 03", true},
        {[&] { book->cs_magicbook_summary(); }, "3A9C"},
        {[&] { book->cs_magicbook_picture_reward(1, 2); }, "3A9E 01 02", true},
        {[&] { book->cs_magicBook_book_reward(2); }, "3AA0 02", true},
        {[&] { book->cs_magicBook_book_info(3); }, "3AA3 03", true},
    };
    for (const auto& request : cases) {
        // Drops the wait of the row before, or a request that does not wait would still be seen as
        // waiting.
        Zan_Message::removeALLMessage();
        request.send();
        EXPECT_EQ(sentHex(), request.bytes);
        EXPECT_EQ(isWaiting(), request.waits) << request.bytes;
    }
}

TEST_F(GrowthRequestsTest, RefusalsSayWhyAndChangeNothing) {
    auto* compose = Vey_ComposeMgr::getInstance();
    auto* skins = Vey_RoleSkinData::getInstance();
    auto* trainer = Vey_TrainerData::getInstance();
    auto* book = Vey_MagicBookManager::getInstance();
    // Known state that a wrongly handled refusal would change: monster 7 in the mirror, skin 9011
    // worn with one stage active, and fire as the specialization.
    receive(GerMirrorInfoReply{.oldGerUID = 7});
    receive(SkinInfoReply{{{9011, 1}}, 9011});
    receive(TrSpecialInfoReply{.specailID = Specialization::fire});
    // These requests name other values than the stored ones. The mirror must go on holding 7 and
    // not 8, and the skin must stay at stage 1 and not 2.
    compose->cs_ger_mirror_convert(8);
    skins->cs_skin_activate(9011, 2);
    book->cs_magicbook_swallow_ger(1, 1, 9, 1);
    book->cs_magicBook_book_reward(1);

    // Message id, answer bytes and expected toast. The same code means different things in
    // different messages: 02 is a lack of diamonds in 10482 and a reward already claimed in 15007.
    const std::tuple<MessageId, const char*, const char*> cases[] = {
        {10482, "02", "钻石不足，无法转换"},
        {10484, "03", "失败"},
        {20902, "04 00", "性别不同"},
        {20904, "02", "前一条属性未激活"},
        {20906, "02", "错误"},
        {20908, "01", "您没有装备该皮肤"},
        {15206, "02", "消耗品不足"},
        {15002, "01", "没有这本魔典"},
        {15002, "0F", "魔镜中的精灵不能收录"},
        {15007, "02", "奖励已经领取过了"},
        {15009, "01", "还没有集齐，不能领取奖励"},
    };
    for (const auto& [id, bytes, text] : cases) {
        receiveHex(id, bytes);
        EXPECT_EQ(toastText(), text) << id;
    }
    // Stands outside the table because no text is expected of it here, just that the
    // specialization stays fire.
    receiveHex(15204, "00");

    EXPECT_EQ(compose->getOldGerUID(), 7u);
    EXPECT_THAT(skins->getSkinsArray(), testing::ElementsAre(testing::FieldsAre(9011, 1)));
    // The refusal 20908 says that the skin is not worn, but it must not take the skin off.
    EXPECT_TRUE(skins->isWearSkin(9011));
    EXPECT_EQ(trainer->getSpecailID(), Specialization::fire);
    EXPECT_EQ(book->findEntry(1, 1)->state, 0);
    // Even the answer that the reward was already claimed leaves the book unclaimed.
    EXPECT_FALSE(book->findBook(1)->isClaimed());
}

}  // namespace
