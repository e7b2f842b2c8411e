/*
 * Exercises the chat manager against server messages and its own files. Replies pushed in through
 * the helpers fill lists by channel, unread counts, contacts and histories, while requests are
 * compared as hex. Many tests call restart, which drops the managers from memory, so that whatever
 * is read afterwards came from disk. Reading a private history loads it into the shared
 * conversation list, so that list holds one contact at a time. The later tests damage, fill up or
 * interrupt the files and check that older history survives or is cleanly replaced.
 */
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/ui/RunningScene.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "engine/core/Notifications.h"
#include "engine/platform/Files.h"
#include "tests/social/SocialTest.h"

namespace {

using enum ChatChannel;

class ChatTest : public SocialTest {
protected:
    // Creates the manager up front, before a test feeds it replies.
    ChatTest() { chat(); }

    static Zan_ChatDataManager& chat() { return *Zan_ChatDataManager::getInstance(); }

    // The friend manager goes as well, so after a restart the friend list is unknown until
    // setFriends is called.
    static void restart() {
        Zan_ChatDataManager::destroyInstance();
        Zan_FriendManager::destroyInstance();
        chat();
    }

    // The time doubles as the text, so the tests can tell from a list which lines were kept.
    void say(ChatChannel channel, std::string name, uint64_t time) {
        receive(
            TalkWorldMessage{{channel, {.roleName = name, .message = std::to_string(time), .time = time}}});
    }
    void whisper(std::vector<TalkWhisper> whispers) { receive(TalkGetWhisperReply{std::move(whispers)}); }

    static std::vector<std::string> texts(ChatChannel channel) {
        return each(*chat().getChatListByType(channel), &Zan_ChatData::message);
    }
    // Has a side effect: the conversation list now holds this role's lines in place of the former
    // ones.
    static std::vector<std::string> historyWith(uint32_t roleID) {
        chat().GetChatlist(roleID);
        return texts(conversation);
    }
    static auto contactIDs() { return each(chat().getContacts(), &Zan_ChatList::roleID); }

    static std::vector<std::string> localFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(engine::files().getWritableFolder())) {
            // The settings file is not the chat's and would disturb the comparison of names.
            if (entry.path().filename() != "settings.xml") names.push_back(entry.path().filename());
        }
        return names;
    }
};

TEST_F(ChatTest, Requests) {
    // Each hex text is the message number and its fields, strings led by a two-byte length.
    // Loading asks for the recent lines of channels 1 and 3, and the empty message 12615 is
    // answered with a request of its own.
    expectRequests({
        {[] { chat().onLoadingScene(); }, "313E | 3140 01 | 3140 03"},
        {[] { chat().cs_talk_world(guild, "A"); }, "3139 03 0001 41", true},
        {[] { chat().cs_talk_send_whisper(9, "B"); }, "3142 00000009 0001 42", true},
        {[] { chat().cs_gag_one("A"); }, "313C 0001 41"},
        {[] { chat().cs_ungag_one("A"); }, "313D 0001 41"},
        {[this] { receiveHex(12615, ""); }, "3144"},
    });
    // The whisper was the last talk sent; the mute requests after it leave the remembered message
    // alone.
    EXPECT_THAT(std::tuple(chat().lastSentMessage().roleName, chat().lastSentMessage().message),
                FieldsAre("云雀", "B"));
}

TEST_F(ChatTest, OnlyAcceptedTalkStartsTheCooldown) {
    // The byte is the server's answer. Code 9 has no text for the player and goes to the log
    // instead, and after all four refusals the player may still talk at once.
    expectToasts({{12602, "02", "钻石不足"},
                  {12602, "06", "被GM禁言了"},
                  {12602, "09", ""},
                  {12611, "02", "发送失败!"}});
    EXPECT_TRUE(logged("talk error code 9"));
    EXPECT_TRUE(chat().talkCDFinished());

    // An accepted line starts the cooldown, which ends exactly at 1010: at 1009 one second is
    // left.
    receiveHex(12602, "01 03");
    setServerTime(1009);
    EXPECT_EQ(chat().getLeftCDTime(), 1);
    setServerTime(1010);
    EXPECT_TRUE(chat().talkCDFinished());
    // An accepted whisper starts it again, so public and private talk share the cooldown.
    receiveHex(12611, "01 00");
    EXPECT_FALSE(chat().talkCDFinished());
    EXPECT_TRUE(chat().getisRealChat());
}

TEST_F(ChatTest, ARecentListCountsNothingAndKeepsItsCutRecord) {
    // The count promises FFFF records, but the bytes end after the second one's name. Reading
    // stops there: the first record is whole, the second is kept with the text for an unknown
    // message, and a single fault is noted rather than one for each record promised.
    receiveHex(
        12609,
        "01 FFFF 01 0001 41 0001 42 02 0000000100000003 00000004 05 0001 43 00000006 02 07 01 0001 44");
    EXPECT_THAT(chat().getTalkWorldArray().at(0),
                FieldsAre("A", "B", "C", 5, 2, 0x100000003, 4, false, 6, ChatMessageType::text, 7));
    EXPECT_THAT(texts(world), ElementsAre("B", "unknow message"));
    EXPECT_EQ(chat().getWorldMessageCount(), 0);
    EXPECT_EQ(takeReplyFaults().size(), 1u);
}

TEST_F(ChatTest, PushesAreCappedAndCounted) {
    say(world, "云雀", 1);
    // Private talk does not come by the public message, so this line is dropped. The role's own
    // line before it is kept but raises no notice.
    say(conversation, "A", 1);
    EXPECT_THAT(texts(conversation), IsEmpty());
    EXPECT_FALSE(chat().hasNewMessage());

    for (uint64_t time = 1; time <= 51; ++time) say(world, "A", time);
    EXPECT_EQ(texts(world).size(), 50u);
    EXPECT_EQ(texts(world).front(), "2");
    // The list is cut to 50, yet the count goes on to 51: it counts what arrived from others, not
    // what is stored.
    EXPECT_EQ(chat().getWorldMessageCount(), 51);
    EXPECT_TRUE(chat().hasNewMessage());

    chat().setNewMessage(false);
    // A node with this tag passes for an open chat window, during which new lines raise no notice.
    show(make<Node>())->setTag(Tag::chatWindow);
    chat().cs_gag_one("B");
    say(guild, "A", 1000);
    say(guild, "B", 1000);
    // The muted sender's line is stored like the other, and only the count leaves it out.
    EXPECT_EQ(texts(guild).size(), 2u);
    EXPECT_EQ(chat().getUnionMessageCount(), 1);
    EXPECT_FALSE(chat().hasNewMessage());
}

TEST_F(ChatTest, HidesWhatWasSaidWhileMuted) {
    // Sender A has the times 100, 200 and 300, sender B none. The times alternate between mute and
    // release, so A is hidden between 100 and 200 and again from 300 on, with no end. Times 100
    // and 200 themselves are shown, 300 is hidden.
    receiveHex(12607, "0002 0001 41 0003 00000064 000000C8 0000012C 0001 42 0000");
    for (const uint64_t time : {150, 300, 5000}) EXPECT_TRUE(chat().isFiltMessage("A", time)) << time;
    for (const uint64_t time : {100, 200, 299}) EXPECT_FALSE(chat().isFiltMessage("A", time)) << time;
    EXPECT_FALSE(chat().isFiltMessage("B", 150));
    EXPECT_TRUE(chat().isCheckIsInGAG("A"));

    chat().cs_ungag_one("A");
    // Releasing someone who was never muted adds no entry, and A's entry stays after its release,
    // so the earlier mute is still on record: the size remains 2.
    chat().cs_ungag_one("C");
    EXPECT_FALSE(chat().isCheckIsInGAG("A"));
    EXPECT_EQ(chat().getGagArray().size(), 2u);
}

TEST_F(ChatTest, WhispersAreFiledUnderTheirOwnSenders) {
    setFriends({{.roleID = 1, .roleName = "甲"}, {.roleID = 2, .roleName = "乙"}});
    // Three whispers of sender, text and eight-byte time. The senders alternate, so filing a whole
    // batch under its first sender would show.
    receiveHex(12613,
               "0003 00000001 0001 61 0000000000000001 00000002 0001 62 0000000000000002"
               "00000001 0001 63 0000000000000003");
    EXPECT_THAT(historyWith(1), ElementsAre("a", "c"));
    EXPECT_THAT(historyWith(2), ElementsAre("b"));
    EXPECT_THAT(each(chat().getContacts(), &Zan_ChatList::roleName), ElementsAre("甲", "乙"));
    EXPECT_THAT(each(chat().getContacts(), &Zan_ChatList::messageCount), ElementsAre(2, 1));
    EXPECT_TRUE(chat().hasNewMessage());

    // One unread whisper and 200 more would be 201, but the count stops at 127 and the history at
    // the last 50. The sender also moves to the front of the contacts.
    whisper(std::vector<TalkWhisper>(200, {2, "d"}));
    EXPECT_THAT(contactIDs(), ElementsAre(2, 1));
    EXPECT_EQ(chat().getContacts().front().messageCount, 127);
    EXPECT_EQ(historyWith(2), std::vector<std::string>(50, "d"));

    // A new sender's long batch: the last 50, as for a sender already known.
    std::vector<TalkWhisper> many;
    for (int line = 0; line < 200; ++line) many.push_back({3, std::to_string(line)});
    whisper(many);
    std::vector<std::string> last;
    for (int line = 150; line < 200; ++line) last.push_back(std::to_string(line));
    EXPECT_EQ(historyWith(3), last);
}

// A reply that names thousands of senders keeps the latest few, so that the files stay small enough to be
// written at once.
TEST_F(ChatTest, WhispersKeepTheMostRecentContacts) {
    constexpr uint32_t most = Zan_ChatDataManager::mostWhisperContacts;
    whisper({{1, "old"}});
    std::vector<TalkWhisper> many;
    // Senders 2 to most + 5, together with the old sender 1, are five too many. The five oldest, 1
    // to 5, go with their histories, so 6 is the last contact left.
    for (uint32_t sender = 2; sender <= most + 5; ++sender) many.push_back({sender, std::to_string(sender)});
    whisper(many);

    const auto ids = contactIDs();
    ASSERT_EQ(ids.size(), most);
    EXPECT_EQ(ids.front(), most + 5);
    EXPECT_EQ(ids.back(), 6u);
    EXPECT_THAT(historyWith(1), IsEmpty());
    EXPECT_THAT(historyWith(5), IsEmpty());
    EXPECT_THAT(historyWith(6), ElementsAre("6"));
    restart();
    // After the restart the list comes from the file, in the same order and still within the
    // bound.
    chat().get_chater_list();
    EXPECT_EQ(contactIDs(), ids);
}

TEST_F(ChatTest, PrivateChatSurvivesARestartWhateverItSays) {
    using namespace std::string_literals;
    // Closing tags, a path, blanks, an empty text, invalid UTF-8, control characters and percent
    // signs must each come back byte for byte. An XML reader turns carriage returns into line
    // feeds unless they are escaped. The text with a zero byte needs the s suffix, or it would end
    // at that byte.
    const std::vector<std::string> said = {"</Message></ChatData>&amp;]]>",
                                           "../../x",
                                           "  ",
                                           "",
                                           " 你好\n",
                                           "\xFF\x01",
                                           "a\0b"s,
                                           "\r",
                                           "a\r\nb\rc",
                                           "%41 100%",
                                           "\t\x0C\uFFFE\x7F"};
    setFriends({{.roleID = 1, .roleName = "../甲"}});
    // The time needs 33 bits, so a store of 32 would return 0.
    for (const std::string& text : said) whisper({{1, text, 0x100000000}});
    // The own whisper carries the role's own number, so the partner set here decides whose history
    // it joins.
    chat().setChatroleid(1);
    chat().keepOwnWhisper({.message = "再见", .roleID = self});

    restart();
    auto expected = said;
    expected.push_back("再见");
    EXPECT_EQ(historyWith(1), expected);
    EXPECT_EQ(chat().getChatListByType(conversation)->front().time, 0x100000000u);
    EXPECT_EQ(chat().getChatListByType(conversation)->back().roleName, "云雀");
    // Neither the friend's name nor a text with dots and slashes led to a file of its own.
    EXPECT_THAT(localFiles(), testing::UnorderedElementsAre("7SiLiaoChatlist.xml", "7SiLiaoChaterlist.xml"));
}

TEST_F(ChatTest, ReadsAndWritesTheAgreedShape) {
    const std::string path = writeFile("7SiLiaoChatlist.xml", R"(<Chat><Role RoleID="1"><ChatData roleid="1"/>
        <ChatData roleid="1"><Time>5</Time><Message>a%41</Message></ChatData></Role><Role RoleID="2"/></Chat>)");
    // Deleting role 2 rewrites the whole file. The empty entry of role 1 disappears, and the other
    // gains the message type 1 that it lacked.
    chat().delete_chat_list(2);
    std::string written = engine::readFile(path).value();
    // Spaces and line breaks go, so indentation does not matter; that is why the expected text
    // runs names and attributes together.
    std::erase_if(written, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(written, R"(<?xmlversion="1.0"encoding="UTF-8"?><Chat><RoleRoleID="1"><ChatDataroleid="1">)"
                       "<Time>5</Time><Message>a%41</Message><MesType>1</MesType></ChatData></Role></Chat>");
    // The percent sequence is ordinary text here and is not turned into a letter.
    EXPECT_THAT(historyWith(1), ElementsAre("a%41"));

    writeFile("7SiLiaoChaterlist.xml", R"(<CHATER><Role RoleID="1" UnreadCount="3" MsgType="2">a</Role>
        <Role RoleID="2"/><Role RoleID="3"/><Role RoleID="4"/></CHATER>)");
    setFriends(
        {{.roleID = 1, .logoutTime = 9}, {.roleID = 2}, {.roleID = 3, .logoutTime = 9}, {.roleID = 4}});
    chat().get_chater_list();
    // Friends without a logout time come first, in reverse of their order in the file, then the
    // others in file order: 1 and 3.
    ASSERT_THAT(contactIDs(), ElementsAre(4, 2, 1, 3));
    // The file has no text for this contact, so a standard line is shown.
    EXPECT_EQ(chat().getContacts()[0].message, getText("30000003"));
    const Zan_ChatList& first = chat().getContacts()[2];
    EXPECT_THAT(std::tie(first.message, first.messageCount, first.msgType),
                FieldsAre("a", 3, ChatMessageType::voice));
}

TEST_F(ChatTest, ForgetsAContactOnlyOnceTheFriendListSaysSo) {
    whisper({{1, "a"}});
    restart();
    // The new manager has not been asked for its contacts yet, so this write must add to the
    // stored list and not replace it.
    whisper({{2, "b"}});
    restart();
    chat().get_chater_list();
    // No friend list has arrived since the restart, and an unknown list must not be taken for an
    // empty one, or every contact would be deleted.
    EXPECT_THAT(contactIDs(), ElementsAre(2, 1));
    EXPECT_THAT(historyWith(1), ElementsAre("a"));

    // Now the list is known and lacks role 1, so both the contact and its history go.
    setFriends({{.roleID = 2}});
    chat().get_chater_list();
    EXPECT_THAT(contactIDs(), ElementsAre(2));
    EXPECT_THAT(historyWith(1), IsEmpty());
}

TEST_F(ChatTest, AFailedOrInterruptedWriteKeepsTheOldHistory) {
    whisper({{1, "a"}});
    {
        // The signal is ignored, so the write fails with an error and the process lives on. The
        // disk is usable again when this scope ends.
        const FullDisk disk(SIG_IGN);
        whisper({{1, "b"}});
    }
    EXPECT_TRUE(warned("could not be written"));
    // Just the two known files: the failed write left no partial one behind.
    EXPECT_EQ(localFiles().size(), 2u);

    const auto dieWhileWriting = [] {
        // This handler ends the process as soon as the write fails, without destructors or any
        // cleanup. Exit code 3 proves that it died there.
        const FullDisk disk([](int) { _exit(3); });
        chat().SaveChatlist({{.message = "c"}}, 1);
    };
    // The body runs in a child process, so the test goes on afterwards with the files as the child
    // left them.
    EXPECT_EXIT(dieWhileWriting(), testing::ExitedWithCode(3), "");

    restart();
    whisper({{1, "d"}});
    // The failed b is gone with the memory, c never reached the file, and d joined the intact a.
    EXPECT_THAT(historyWith(1), ElementsAre("a", "d"));
}

TEST_F(ChatTest, ACorruptFileReadsAsEmptyAndIsReplaced) {
    for (const std::string& junk :
         {std::string(), std::string(64, '\0'), std::string("<Chat><Role RoleID=\"1\"><Cha")}) {
        for (const char* name : {"7SiLiaoChatlist.xml", "7SiLiaoChaterlist.xml", "7native_sound_list.xml"}) {
            // Each round spoils the good files that the round before it wrote.
            writeFile(name, junk);
        }
        restart();
        EXPECT_THAT(historyWith(1), IsEmpty());
        whisper({{1, "a"}});
        EXPECT_THAT(historyWith(1), ElementsAre("a"));
        EXPECT_THAT(contactIDs(), ElementsAre(1));
    }
}

TEST_F(ChatTest, VoiceMessagesAreKeptAndMergedOnce) {
    Zan_UnionManager::getInstance();
    receive(FamilyGetInfoReply{.info = {.members = {{.roleID = self}, {.roleID = 2, .roleName = "乙"}}}});
    setFriends({{.roleID = 1}});
    std::string heard;
    engine::observe(scene(), "RECIEVE_SOUND_NOTICE", [&](std::string_view channel) { heard += channel; });

    // The fields are the channel, the text, the sender, a zero and the time, all as strings; the
    // calls below pass the same values already parsed.
    chat().onRecieve(std::vector<std::string>{"3", "voice", "2", "0", "20"});
    chat().onRecieveMsg(guild, "a stranger's", 9, 21);
    chat().onRecieveMsg(conversation, "private", 1, 22);
    // Channels 3 and 6 were announced once each. Sender 9 is not among the guild's members, so
    // that message gives no notice and no count.
    EXPECT_EQ(heard, "36");
    EXPECT_EQ(chat().getUnionMessageCount(), 1);
    EXPECT_EQ(chat().getContacts().at(0).msgType, ChatMessageType::voice);
    EXPECT_THAT(historyWith(1), ElementsAre("private"));

    restart();
    // The world list comes first and must not use up or misplace the voice message kept for the
    // guild.
    receive(TalkRecentListReply{world});
    receive(TalkRecentListReply{
        guild, {{guild, {.message = "a", .time = 20}}, {guild, {.message = "b", .time = 30}}}});
    // The kept message has time 20, like a, and is placed behind the server's line of equal time
    // and before b at 30.
    ASSERT_THAT(texts(guild), ElementsAre("a", "voice", "b"));
    EXPECT_EQ(chat().getChatListByType(guild)->at(1).roleName, "乙");
}

}  // namespace
