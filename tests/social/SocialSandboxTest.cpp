/*
 * Sends the social requests of a login to the sandbox and checks what the managers hold
 * afterwards, once as a newcomer and once as a veteran. Each batch of requests is followed by
 * settle() before its results are read. A further test opens a red paper and compares the diamonds
 * before and after.
 */
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/MailTexts.h"
#include "Game/social/data/Vey_SystemDataManager.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/data/Zan_HornDataManager.h"
#include "Game/social/data/Zan_MailData.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::ContainsRegex, testing::IsEmpty, testing::Not;

// Adds nothing but the profile as a parameter. The red paper test needs no parameter and so uses
// SandboxTest directly.
class SocialSandboxTest : public SandboxTest, public testing::WithParamInterface<sandbox::Profile> {};

TEST_P(SocialSandboxTest, AnswersWhatALoginAsks) {
    // The flag doubles as the expected value below, where the two profiles must differ.
    const bool veteran = connectAs(GetParam()).isVeteran();
    auto* chat = Zan_ChatDataManager::getInstance();
    auto* friends = Zan_FriendManager::getInstance();
    auto* horns = Zan_HornDataManager::getInstance();
    auto* mail = Zan_MailData::getInstance();
    Zan_RoleData::getInstance()->cs_role_info();
    mail->cs_mail_unread_num();
    friends->cs_friend_get_list();
    chat->onLoadingScene();
    horns->onLoadingScene();
    mail->cs_hist_get_list(kmMailsTableBattle);
    chat->cs_talk_get_whisper();
    settle();

    EXPECT_THAT(chat->getTalkWorldArray(), Not(IsEmpty()));
    EXPECT_THAT(*horns->getChatListByType(HornKind::big), Not(IsEmpty()));
    EXPECT_TRUE(mail->hasUnreadMail());
    // The count is turned into a yes or no: a veteran must have unread battle mail, and a newcomer
    // must have none.
    EXPECT_EQ(mail->queryMailUnRead(kmMailsTableBattle) > 0, veteran);
    EXPECT_EQ(friends->canCollectEnergy(), veteran);
    EXPECT_EQ(chat->getContacts().size(), veteran ? 1u : 0u);

    // The battle table is left out because it was already asked for above. The unread mark must be
    // gone once these three have been fetched too.
    for (const kmMailsTable table : {kmMailsTableSystem, kmMailsTablePerson, kmMailsTableFriend}) {
        mail->cs_mail_info(table);
    }
    settle();
    EXPECT_FALSE(mail->hasUnreadMail());
    for (const kmMailsTable table :
         {kmMailsTableSystem, kmMailsTablePerson, kmMailsTableFriend, kmMailsTableBattle}) {
        for (const sMailCell& cell : mail->getMails(table)) {
            // A row fails if its text is empty or contains @, %, { or the pair ;: anywhere, so a
            // text such as "{0}" would be caught.
            EXPECT_THAT(mailRowText(cell), Not(ContainsRegex("^$|[@%{]|;:"))) << cell.mailID;
            // The lookup by template id that follows is for system mail; the other tables are done
            // after the text check.
            if (table != kmMailsTableSystem) continue;
            EXPECT_TRUE(Vey_SystemDataManager::getInstance()->queryMailDataByMailTid(cell.templateID));
        }
    }
}

TEST_F(SandboxTest, TheDiamondsOfAnUnpackedRedPaperAreCredited) {
    connectAs(sandbox::Profile::veteran);
    Zan_RoleData& role = *Zan_RoleData::getInstance();
    role.cs_role_info();
    settle();
    // Read after settle(), so that the role info is in and the difference comes from the red paper
    // alone.
    const int64_t before = role.getDiamonds();
    // The townsfolk's red paper holds 320 diamonds for three more; the first of them gets a third.
    Zan_HornDataManager::getInstance()->cs_trumpet_get_bonus(HornKind::little, 7);
    settle();
    // 320 / 3 is 106.67, and the share is rounded down to 106.
    EXPECT_EQ(role.getDiamonds(), before + 106);
}

// With an empty prefix the tests are named by suite, test and index: /0 is the newcomer and /1 the
// veteran.
INSTANTIATE_TEST_SUITE_P(, SocialSandboxTest,
                         testing::Values(sandbox::Profile::newcomer, sandbox::Profile::veteran));

}  // namespace
