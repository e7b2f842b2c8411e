/*
 * Checks how accounts are digested, stored and validated, and how server lists and login notices
 * are parsed, by calling the data functions directly instead of going through the login screen.
 * The storage test writes info.xml itself and then reads what loading made of it. The server tests
 * feed the shared Zan_ServerList again and again, so each initList has to replace the entries of
 * the one before.
 */
#include "Common/Deployment.h"
#include "Common/text/JsonObject.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/login/data/AccountForms.h"
#include "Game/player/data/LoginNotices.h"
#include "Game/player/data/Zan_ServerList.h"
#include "engine/platform/Files.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;
using AccountTest = GameTest;

TEST_F(AccountTest, DigestsAreSaltedMd5) {
    deployment().passwordSalt = "c";
    deployment().loginKeySalt = "digest";
    // The salt follows the password, so "ab" and "c" give the MD5 of "abc".
    EXPECT_EQ(passwordDigest("ab"), "9098b617171e5464c43a69093fed6963");
    // Name, credential, time and salt are joined in this order: "mes", "sage", " " and "digest"
    // give the MD5 of "message digest".
    EXPECT_EQ(loginKey({"mes", "sage"}, " "), "f96b697d7cb7938d525a2f31aaf161d0");
    // The deployment is shared, so the salts must not reach the next test.
    deployment() = {};
}

TEST_F(AccountTest, TheFileIsTheOwnersAloneAndNeverKeepsATypedPassword) {
    namespace fs = std::filesystem;
    EXPECT_FALSE(loadStoredAccount());
    writeFile("info.xml", "<Signature><AccountInfo Account='a&amp;&quot;b' Password='acorn1'/></Signature>");
    const Account expected = Account::withPassword("a&\"b", "acorn1");
    EXPECT_EQ(loadStoredAccount(), expected);
    // The first load replaced the typed password in the file by its digest. The second shows that
    // a digest is not digested again.
    EXPECT_EQ(loadStoredAccount(), expected);

    const std::string file = engine::files().getWritableFolder() + "info.xml";
    EXPECT_THAT(*engine::readFile(file), Not(HasSubstr("acorn1")));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const Account guest{"guest-1", "not a digest", true};
    storeAccount(guest);
    EXPECT_EQ(loadStoredAccount(), guest);
    writeFile("info.xml", "<Signature><Acc");
    EXPECT_FALSE(loadStoredAccount());
}

TEST_F(AccountTest, FormsNameTheirFirstFault) {
    // Several forms have more than one fault, and the id tells which is reported: "a b" with an
    // empty password complains of the name.
    const std::pair<std::optional<FormComplaint>, const char*> cases[] = {
        {checkLogin("a b", ""), "10000015"},
        {checkLogin("a", ""), "10000016"},
        {checkRegistration({"a b", "", ""}), "10000018"},
        {checkRegistration({"xbadwordx", "", ""}), "10000020"},
        {checkRegistration({"a", "x y", ""}), "10000021"},
        {checkRegistration({"a", "密码", ""}), "10000022"},
        {checkRegistration({"a", "x", ""}), "10000023"},
        {checkRegistration({"a", "x", "X"}), "10000024"},
        {checkPasswordChange({"a", "", "", ""}), "10000032"},
        {checkPasswordChange({"a", "x", "", ""}), "10000033"},
        {checkPasswordChange({"a", "x", "y z", "y z"}), "10000022"},
        {checkPasswordChange({"a", "x", "x", "x"}), "10000031"},
    };
    for (const auto& [complaint, id] : cases)
        EXPECT_EQ(complaint.value_or(FormComplaint{}).text, getText(id));
    EXPECT_EQ(checkBinding({"a", "x", "y"}).value().text, "密码不匹配.");
    EXPECT_FALSE(checkPasswordChange({"a", "old!", "New9", "New9"}));
}

std::vector<int> listedIds() {
    std::vector<int> ids;
    for (const ServerEntry& server : Zan_ServerList::getInstance()->getServers()) ids.push_back(server.id);
    return ids;
}

TEST_F(AccountTest, TheServerUsedLastIsPreselectedIfListedOrElseTheNewest) {
    Zan_ServerList& list = *Zan_ServerList::getInstance();
    for (const auto& [history, name] : {std::pair{"", "九"}, {"2,9", "二"}, {"7,2", "九"}}) {
        list.initList(JsonObject(fmt::format(
            R"({{"login_history":"{}","server_list":"1,二,2,a,20\n2,九,9,b,90\n0,四,4,c,40,"}})", history)));
        // The ids come out in descending order, whatever the order of the rows, and the trailing
        // comma of the last row does no harm.
        EXPECT_THAT(listedIds(), ElementsAre(9, 4, 2));
        // Only the first id of the history counts: "7,2" starts with an unlisted server, so 9 is
        // chosen although 2 is listed.
        EXPECT_EQ(list.getNowServerName(), name);
    }
    EXPECT_EQ(list.getServerListByID(4)->port, 40);
    EXPECT_EQ(list.getLatestServerIDByIndex(2), -1);

    list.initList(JsonObject(R"({"login_history":"2","server_list":""})"));
    EXPECT_FALSE(list.getPreselectedServer());
    EXPECT_EQ(list.getNowServerName(), " ");
}

TEST_F(AccountTest, TheTextFormKeepsItsOrderAndEndsAtAMissingField) {
    Zan_ServerList& list = *Zan_ServerList::getInstance();
    list.initList("ok&2,2,9,4&2000000000,1,二,2,a,20\n2,九,9,b,90\n0,四&tick&et");
    // The row "0,四" breaks off after two fields and is dropped. The others keep their order,
    // unlike in the JSON form.
    EXPECT_THAT(listedIds(), ElementsAre(2, 9));
    EXPECT_THAT(list.getLatestServerIDs(), ElementsAre(2, 9));
    EXPECT_EQ(list.getLoginTicket(), "tick&et");
}

TEST(LoginNotices, OnlyWholeObjectsCount) {
    // Braces inside a string do not end an object. The number as a title and the unclosed last
    // object are skipped, which leaves "a" and "b".
    const auto notices = readLoginNotices(
        R"({"title":"a","content":"x {1} y","endTime":7} {"title":5} {"title":"b","startTime":"7"}{"title":"c")");
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].content, "x {1} y");
    EXPECT_EQ(notices[0].endTime, 7u);
    EXPECT_EQ(notices[1].startTime, 0u);
    // Nesting this deep could exhaust the stack of a recursive parser.
    EXPECT_THAT(readLoginNotices("{\"title\":" + std::string(5000, '[')), IsEmpty());
}

}  // namespace
