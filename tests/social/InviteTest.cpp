/*
 * Checks how a role id becomes an invite code and how the list of invited players is read.
 */
#include "Game/social/data/InviteMessages.h"
#include "tests/social/SocialTest.h"

namespace {

TEST(InviteTest, ACodeIsSixDigitsOfBase36LowestFirstFilledWithZ) {
    // 1000101 leaves 21, 24, 15 and 21 on repeated division by 36: l, o, f, l, and zz fills it up
    // to six.
    const std::pair<uint32_t, std::string_view> codes[] = {
        {0, "0zzzzz"},       {35, "zzzzzz"},
        {36, "01zzzz"},      {1295, "zzzzzz"},  // Padding and digits look alike: the server tells them apart.
        {1000101, "loflzz"}, {UINT32_MAX, "3z141z"},
    };
    for (const auto& [roleID, code] : codes) EXPECT_EQ(inviteCodeOf(roleID), code) << roleID;
}

TEST(InviteTest, ReadsTheInvitedPlayers) {
    // The second player's name has length 0, and the two flag bytes, 02 and 00, read as no.
    const auto list = decoded<InviteListReply>(
        bytesOf("0002 00000007 01 0050 03 0002 4142 01 00000008 02 0001 00 0000 00"));
    ASSERT_EQ(list.value.size(), 2u);
    EXPECT_THAT(std::tie(list.value[0].roleID, list.value[0].level, list.value[0].title, list.value[0].name),
                testing::FieldsAre(7, 80, 3, "AB"));
    EXPECT_TRUE(list.value[0].isMale.yes() && list.value[0].isPay.yes());
    EXPECT_FALSE(list.value[1].isMale.yes() || list.value[1].isPay.yes());
}

}  // namespace
