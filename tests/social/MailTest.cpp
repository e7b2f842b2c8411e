/*
 * Plays the server to the mail manager and checks its requests, its tables of mails and battle
 * reports, the texts and actions of a row, and the stored conversations. Pages merge into a table
 * by mail id, and requests take ids from what the table holds, so the order of steps within a test
 * matters. The replies to an action on one mail carry no id: the manager applies them to the mail
 * of its last request. Conversations work apart from this, as an encrypted file per pair of
 * players that saveFile writes.
 */
#include "Common/xml/Zan_Aescypt.h"
#include "Game/social/data/MailActions.h"
#include "Game/social/data/MailTexts.h"
#include "Game/social/data/Vey_MailMsgManager.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/social/view/mail/Vey_LayerMailView.h"
#include "engine/core/Clock.h"
#include "engine/nodes/NinePatch.h"
#include "engine/platform/Files.h"
#include "tests/social/SocialTest.h"

namespace {

class MailTest : public SocialTest {
protected:
    MailTest() { mail(); }

    static Zan_MailData& mail() { return *Zan_MailData::getInstance(); }
    static auto ids(kmMailsTable table) { return each(mail().getMails(table), &sMailCell::mailID); }

    void hold(kmMailsTable table, std::vector<sMailCell> mails) {
        receive(MailMoreReply{1, table, std::move(mails)});
    }
};

TEST_F(MailTest, Requests) {
    hold(kmMailsTableSystem, {{.mailID = 3}, {.mailID = 5}});
    hold(kmMailsTableBattle, {{.mailID = 8}, {.mailID = 9}});
    // The cases run in order on one manager. A request for older entries names the smallest id
    // held, 3 for the system table and 8 for battle, while the battle list itself is asked for
    // with the largest, 9, and again after the 11531 push. Deleting adds 01 for mail 3, which is
    // held, and 02 for mail 4, which is not.
    expectRequests({
        {[] { mail().cs_mail_unread_num(); }, "2C9C"},
        {[] { mail().cs_mail_info(kmMailsTablePerson); }, "2C89 02 0000000000000000", true},
        {[] { mail().cs_mail_info(kmMailsTablePerson); }, ""},
        {[] { mail().cs_mail_more(kmMailsTablePerson); }, ""},
        {[] { mail().cs_mail_info(kmMailsTable{6}); }, ""},
        {[] { mail().cs_mail_more(kmMailsTableSystem); }, "2CA6 01 0000000000000003", true},
        {[] { mail().cs_mail_draw_reward(3); }, "2C8E 0000000000000003", true},
        {[] { mail().cs_mail_delete(3); }, "2C90 0000000000000003 01", true},
        {[] { mail().cs_mail_delete(4); }, "2C90 0000000000000004 02", true},
        {[] { mail().cs_mail_new({"A", 0, "B"}); }, "2C92 00000000 0001 42 0001 41", true},
        {[] { mail().cs_mail_agree_friend(3); }, "2CB0 0000000000000003", true},
        {[] { mail().cs_mail_invite_operate(3, MailInviteAnswer::refuse); }, "2CB4 0000000000000003 02",
         true},
        {[] { mail().cs_hist_get_list(kmMailsTableBattle); }, "2CED 04 0000000000000009", true},
        {[this] { receiveHex(11531, "04 0001"); }, ""},
        {[] { mail().cs_hist_get_list(kmMailsTableBattle); }, "2CED 04 0000000000000009", true},
        {[] { mail().cs_hist_more(kmMailsTableBattle); }, "2CF6 0000000000000008 04", true},
        {[] { mail().cs_hist_replay(8, kmMailsTableBattle); }, "2D00 0000000000000008 04", true},
    });
}

TEST_F(MailTest, ReadsMailsAndReports) {
    // Item 3 comes twice, with 2 and with 9, and keeps the 2. The closing 01 02 are unread counts.
    receiveHex(11402,
               "01 01 00 0001 0000000000000003 02 00000004 0001 41 0001 42 00000005 0006 0001 F1 09"
               "0001 0002 0003 00000002 0003 00000009 0001 0007 00000001 0000000A 01 0002 01 02");
    const sMailCell& m = *mail().queryMail(3);
    EXPECT_THAT(std::tie(m.kind, m.senderID, m.senderName, m.content, m.time, m.templateID, m.head, m.sex),
                FieldsAre(MailKind::reward, 4, "A", "B", 5, 6, 10, 1));
    EXPECT_EQ(m.params.convertParamToRbfString(0), "9");
    EXPECT_THAT(m.reward, FieldsAre(ElementsAre(testing::Pair(3, 2)), ElementsAre(testing::Pair(7, 1))));

    receiveHex(11502, "04 01 0001 0000000000000008 D0 0001 41 00000004 00000005 0012 0100");
    // The closing 0101 = 257 takes the place of the 0100 from the message before, so the total is
    // 1 + 2 + 257 = 260.
    receiveHex(11511, "04 0001 0000000000000007 80 0000 00000000 00000000 0000 0101");
    const sMailCell& r = *mail().queryMail(8);
    EXPECT_THAT(std::tie(r.kind, r.templateID, r.senderName, r.senderID, r.time, r.value),
                FieldsAre(MailKind::rankReport, 208, "A", 4, 5, 18));
    EXPECT_TRUE(r.canStrikeBack());
    EXPECT_EQ(mail().queryMail(7)->kind, MailKind::itemReport);
    EXPECT_FALSE(mail().queryMail(7)->canStrikeBack());
    EXPECT_EQ(mail().queryMailTotalUnRead(), 1 + 2 + 257);

    // Of the seven counts, the first five are added up: 4 + 5 = 9, and 6 and 7 are left out. The
    // first three are 0, and hasUnreadMail stays false in spite of the nine.
    receiveHex(11421, "0007 00 00 00 04 05 06 07");
    EXPECT_EQ(mail().queryMailTotalUnRead(), 9);
    EXPECT_FALSE(mail().hasUnreadMail());
}

// A reward's entries are kept by id, a repeated id with its first amount, whether a few came or tens of
// thousands, as a garbled count brings in each of many mails.
TEST(MailAmountsTest, AreKeptByIdWithTheFirstAmountOfARepeatedId) {
    EXPECT_THAT(MailAmounts({{9, 1}, {3, 2}, {9, 3}, {1, 4}, {3, 5}}).entries(),
                ElementsAre(testing::Pair(1, 4), testing::Pair(3, 2), testing::Pair(9, 1)));
    std::vector<MailAmounts::Entry> many;
    // Ids fall from 40000 to 1 three times over, so the input is both unsorted and repeated. Id 1
    // first appears at n = 39999 and id 40000 at n = 0; those are the amounts kept.
    for (uint32_t n = 0; n < 3 * 40'000; ++n)
        many.emplace_back(static_cast<uint16_t>(40'000 - n % 40'000), n);
    const MailAmounts amounts(std::move(many));
    ASSERT_EQ(amounts.size(), 40'000);
    EXPECT_TRUE(std::ranges::is_sorted(amounts.entries(), {}, &MailAmounts::Entry::first));
    EXPECT_EQ(amounts.entries().front(), MailAmounts::Entry(1, 39'999));
    EXPECT_EQ(amounts.entries().back(), MailAmounts::Entry(40'000, 0));
}

TEST_F(MailTest, MergesPagesNewestFirst) {
    // UINT64_MAX must sort first as the largest unsigned id; read as signed it would be -1 and
    // come last.
    hold(kmMailsTableSystem, {{.mailID = 2}, {.mailID = UINT64_MAX}});
    // Unlike a reward's entries, a repeated mail takes the latest copy: "b" replaces "a".
    hold(kmMailsTableSystem, {{.mailID = 2, .content = "a"}, {.mailID = 5}, {.mailID = 2, .content = "b"}});
    hold(kmMailsTable{0}, {{.mailID = 6}});
    receiveHex(11402, "02");
    EXPECT_THAT(ids(kmMailsTableSystem), ElementsAre(UINT64_MAX, 5, 2));
    EXPECT_EQ(mail().queryMailRbfContent(2), "b");
    EXPECT_TRUE(logged("table error！！！"));

    // A reply without mails empties the table here rather than merging into it.
    receiveHex(11402, "01 01 01 0000 0000");
    EXPECT_THAT(ids(kmMailsTableSystem), IsEmpty());
}

TEST_F(MailTest, RepliesActOnThePendingMail) {
    // kept is whether mail 3 is still held after the reply. Some refusals remove it too: 11407
    // drops it on 02, where the mail or its reward has gone, and keeps it on 03.
    const struct {
        MessageId id;
        const char* hex;
        std::string shown;
        bool kept = false;
    } cases[] = {
        {11407, "01", ""},
        {11407, "02", "邮件不存在，或奖励已经领取。"},
        {11407, "03", getText("20000227"), true},
        {11409, "02", "这封邮件已经不存在了。"},
        {11441, "03", "你的好友已满"},
        {11748, "", "拒绝成功"},
        {11445, "0A", getText("50000090")},
        {11445, "08", getText("50000088")},
        {11411, "01", "邮件已发送", true},
        {11411, "06", "发送失败，对方已屏蔽你！", true},
        {11521, "02", "该战报已过期，需要刷新页面", true},
    };
    for (const auto& [id, hex, shown, kept] : cases) {
        SCOPED_TRACE(testing::Message() << id << " " << hex);
        // An earlier case may have removed mail 3, so each round brings it again; the request
        // after it makes it the pending mail.
        hold(kmMailsTableFriend, {{.mailID = 3}});
        mail().cs_mail_draw_reward(3);
        receiveHex(id, hex);
        EXPECT_THAT(toastText() + boxText(), HasSubstr(shown));
        EXPECT_EQ(mail().queryMail(3) != nullptr, kept);
        EXPECT_FALSE(isWaiting());
    }
}

TEST_F(MailTest, ReplaysEvenAReportThatHasGone) {
    // Report 8 is not held here, so the battle has to come from the reply alone.
    mail().cs_hist_replay(8, kmMailsTableBattle);
    receiveHex(11521, "01 0000");
    EXPECT_FALSE(logged("battle of kind"));
    receiveHex(11521, "01 0001 0000 0000 01");
    EXPECT_TRUE(logged("battle of kind 7, won"));
}

TEST_F(MailTest, Texts) {
    // Two rows share tid 9 and the first is used. @(n)@ takes the mail's parameter n, and braces
    // become markup: {t}@(0)@ with 甲 gives <t>甲.
    writeTable(
        "xml/email_system.xml",
        R"(<email><content tid="9" title="{t}@(0)@" content="{c}@(1)@"/><content tid="9" title="x"/></email>)");
    // Id 9999 has no name, so only its amount is shown. The row keeps {a} as text, while the
    // detail turns it into <a>.
    sMailCell gift{
        .kind = MailKind::reward, .content = "{a}", .reward = {{{20021, 2}}, {{4010, 1}, {9999, 3}}}};
    EXPECT_EQ(mailRowText(gift), "{a}小喇叭:2;岩角羊:1;:3;");
    EXPECT_EQ(systemMailTitle(gift), "<prop fffff00f-26>系统奖励");
    EXPECT_EQ(systemMailContent(gift), "<prop ffffffff-24><a>\n获得:\n小喇叭*2;岩角羊*1;*3;");
    // A row has room for a few lines: of a larger reward it lists the first entries, and the mail itself all.
    sMailCell hoard{.kind = MailKind::reward};
    for (uint16_t id = 20001; id <= 20040; ++id) hoard.reward.items[id] = 1;
    hoard.reward.monsters[4010] = 1;
    // The mail holds 41 entries, 40 items and one monster; the row stops after 16.
    EXPECT_EQ(std::ranges::count(mailRowText(hoard), ';'), 16);
    EXPECT_EQ(std::ranges::count(systemMailContent(hoard), ';'), 41);

    const sMailCell notice{.senderID = 1, .templateID = 9, .params = {ParamString{"甲"}, ParamInt32{5}}};
    EXPECT_EQ(systemMailTitle(notice) + systemMailContent(notice), "<t>甲<c>5");

    // The letter's name and content are escaped so that they show as typed; the colour tags put
    // around them are not.
    const sMailCell letter{
        .kind = MailKind::signedLetter, .senderID = 1, .senderName = "<甲>", .content = "/n%s"};
    EXPECT_EQ(mailRowText(letter),
              "<prop ffff0000-26>" + escapeMarkup("<甲>") + "/n<prop ffffffff-24>" + escapeMarkup("/n%s"));
    EXPECT_EQ(systemMailTitle(letter) + systemMailContent(letter), "");
    EXPECT_EQ(systemMailRowTitle(letter), "<prop fffff00f-26>系统信息");
}

TEST_F(MailTest, AReportsTextSurvivesAnyPatternAndLength) {
    const std::string name(600, 'x');
    // The pattern has three %s for two values, so the last one yields nothing, and the
    // 600-character name comes through whole.
    EXPECT_EQ(
        mailRowText({.kind = MailKind::rankReport, .senderName = name, .content = "%s %s%s", .value = 4}),
        name + " 4");
    EXPECT_THAT(
        mailRowText({.kind = MailKind::itemReport, .senderName = "甲", .templateID = 224, .value = 20021}),
        testing::EndsWith("甲<prop ffffffff-22>夺走了你的小喇叭。"));
}

TEST_F(MailTest, AgeGoesByLocalMidnights) {
    // With an offset of 0, multiples of 24 hours are local midnights. The first mail, sent at
    // 23:00 and read at 01:00, is thus a day old after two hours; 49 hours cross two midnights,
    // and a mail five seconds ahead of the clock is of today.
    engine::setTimeZone(0);
    constexpr uint32_t hour = 3600, midnight = 100 * 24 * hour;
    EXPECT_EQ(mailAgeText(midnight - hour, midnight + hour), "1天前");
    EXPECT_EQ(mailAgeText(midnight + 13 * hour, midnight + 15 * hour), "今日");
    EXPECT_EQ(mailAgeText(midnight - 47 * hour, midnight + 2 * hour), "2天前");
    EXPECT_EQ(mailAgeText(midnight + 5, midnight), "今日");
}

}  // namespace

TEST_F(MailTest, RowsOfferWhatTheKindAllows) {
    using enum MailAction;
    using ReportFlag::attackerWon, ReportFlag::defended, ReportFlag::itemLost, ReportFlag::ranked;
    // The record is encoded and decoded again, so the flags reach the mail by way of a message's
    // bytes.
    const auto reportOf = [](uint8_t flags) {
        return sMailCell(decoded<MailReportRecord>(sandbox::encode(MailReportRecord{{.flags = flags}})));
    };
    // Beating back needs a loss: a ranked report must have both defended and attackerWon, while
    // itemLost suffices alone.
    const struct {
        sMailCell mail;
        std::vector<MailAction> actions;
    } cases[] = {
        {{.kind = MailKind::none}, {}},
        {{.kind = MailKind::notice}, {remove}},
        {{.kind = MailKind::reward}, {take}},
        {{.kind = MailKind::friendRequest}, {agree, refuse}},
        {{.kind = MailKind::request}, {agree, refuse}},
        {{.kind = MailKind::invitation}, {agree, refuse}},
        {{.kind = MailKind::signedLetter}, {reply, remove}},
        {{.kind = MailKind::letter}, {reply, remove}},
        {reportOf(ranked | defended | attackerWon), {replay, beatBack}},
        {reportOf(ranked | defended), {replay}},
        {reportOf(ranked | attackerWon), {replay}},
        {reportOf(itemLost), {replay, beatBack}},
        {reportOf(0), {replay}},
    };
    for (const auto& [mail, actions] : cases) {
        EXPECT_EQ(mailActions(mail), actions) << int(mail.kind) << " " << int(mail.flags);
    }
}

// Without a reward the detail is as much shorter as its reward list is high, and what it shows moves with it.
TEST_F(MailTest, ASystemMailWithoutARewardHasAShorterDetail) {
    setScreen({640, 960});
    hold(kmMailsTableSystem,
         {{.mailID = 1, .kind = MailKind::notice, .content = "甲"},
          {.mailID = 2, .kind = MailKind::reward, .content = "乙", .reward = {.items = {{20030, 1}}}}});
    // Opens a mail's detail, runs two frames and measures its board. The detail is removed before
    // returning, so that the next one is measured alone.
    const auto boardOf = [&](uint64_t mailID) {
        Node* detail = scene()->addChild(make<Vey_LayerSystemMailDetail>(mailID));
        runFrames(2);
        // Searches depth first, a child before its own children, and takes the first NinePatch as
        // the board; std::function lets the lambda call itself.
        std::function<const NinePatch*(const Node&)> board = [&](const Node& node) -> const NinePatch* {
            for (const Node* child : node.getChildren()) {
                if (const auto* patch = dynamic_cast<const NinePatch*>(child)) return patch;
                if (const NinePatch* found = board(*child)) return found;
            }
            return nullptr;
        };
        const Rect bounds = board(*detail)->getWorldBounds();
        detail->removeFromParent();
        return bounds;
    };
    const Rect withReward = boardOf(2), without = boardOf(1);
    EXPECT_NEAR(withReward.size.height - without.size.height, 140, 1) << "the reward list's height";
    EXPECT_NEAR(withReward.center().y, without.center().y, 1) << "it stays in the middle";
}

TEST_F(MailTest, AConversationReadsBackExactlyWhateverItHolds) {
    using namespace std::string_literals;
    // Control characters, a null byte and broken UTF-8 cannot stand in XML, and a parser may alter
    // \r\n; %41 could be taken for an escape. The s suffix keeps the bytes after the null.
    const std::vector<std::string> texts = {"\x01",
                                            "a\x0C"
                                            "b",
                                            "\uFFFE",
                                            "a\0b"s,
                                            "a\r\n\tb  ",
                                            "%41 100%",
                                            "\xFF\xE4",
                                            "",
                                            "普通"};
    Vey_MailMsgFile file = Vey_MailMsgFile::create(self, 8);
    file.setName("\x01名");
    for (const std::string& text : texts) file.messages().push_back({text, "说" + text, 1});
    ASSERT_TRUE(file.saveFile());

    const Vey_MailMsgFile loaded = Vey_MailMsgFile::create(self, 8);
    EXPECT_EQ(loaded.getName(), "\x01名");
    ASSERT_EQ(loaded.messages().size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_THAT(loaded.messages()[i], FieldsAre(texts[i], "说" + texts[i], 1)) << i;
    }

    // As the earlier writer left a file: its texts read as they stand.
    engine::replaceFile(
        Vey_MailMsgFile::pathOf(self, 9),
        Zan_Aescypt::encrypt_stream(
            R"(<?xml version="1.0"?><Msgs name="%41"><Msg title="100%" chat="%0D" time="3"/></Msgs>)"));
    // Undoing escapes here would turn %41 into A and %0D into a carriage return, so the loader has
    // to tell this file from one that saveFile wrote.
    const Vey_MailMsgFile earlier = Vey_MailMsgFile::create(self, 9);
    EXPECT_EQ(earlier.getName(), "%41");
    EXPECT_THAT(earlier.messages(), ElementsAre(FieldsAre("100%", "%0D", 3)));
}

// The device's doing, not the code's: a warning, and no error.
TEST_F(MailTest, AConversationThatCannotBeWrittenKeepsTheOldFile) {
    Vey_MailMsgFile file = Vey_MailMsgFile::create(self, 8);
    file.messages() = {{"小溪", "旧", 5}};
    ASSERT_TRUE(file.saveFile());
    file.messages().push_back({"云雀", std::string(200, 'a'), 6});
    {
        const FullDisk disk(SIG_IGN);
        EXPECT_FALSE(file.saveFile());
    }
    EXPECT_TRUE(warned("could not be written"));
    // The old message is still there alone: a failed write must leave the former file untouched.
    EXPECT_THAT(Vey_MailMsgFile::create(self, 8).messages(), ElementsAre(FieldsAre("小溪", "旧", 5)));
}

TEST_F(MailTest, KeepsAConversationPerPairOfPlayers) {
    const Vey_MailMsgManager& store = *Vey_MailMsgManager::getInstance();
    // Without a file, deleting reports false and a query gives an empty conversation.
    EXPECT_FALSE(store.deleteMsgDataByTargetID(8));
    EXPECT_THAT(store.querlyMsgDataByTargetID(8).messages(), IsEmpty());

    Vey_MailMsgFile file = store.querlyMsgDataByTargetID(8);
    file.setName("云雀 & <小溪>");
    file.messages() = {{"小溪", "你好\"", 5}, {"云雀", "{prop ff}%s", 6}, {"小溪", "", UINT32_MAX}};
    ASSERT_TRUE(file.saveFile());
    // The tag name must not be readable in the stored bytes, since the XML is encrypted.
    EXPECT_EQ(engine::readFile(Vey_MailMsgFile::pathOf(self, 8))->find("Msgs"), std::string::npos);

    const Vey_MailMsgFile loaded = store.querlyMsgDataByTargetID(8);
    EXPECT_EQ(loaded.getName(), "云雀 & <小溪>");
    EXPECT_THAT(loaded.messages(),
                ElementsAre(FieldsAre("小溪", "你好\"", 5), FieldsAre("云雀", "{prop ff}%s", 6),
                            FieldsAre("小溪", "", UINT32_MAX)));
    // Saving the conversation with player 8 must leave the one with player 9 empty.
    EXPECT_THAT(store.querlyMsgDataByTargetID(9).messages(), IsEmpty());
    EXPECT_TRUE(store.deleteMsgDataByTargetID(8));
    EXPECT_THAT(store.querlyMsgDataByTargetID(8).messages(), IsEmpty());
}
