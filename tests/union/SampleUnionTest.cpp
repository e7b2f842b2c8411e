/*
 * Checks the sample data, first as tables and then as a running union. The table test walks
 * chapters and technologies and looks up each picture, monster and item they name. SampleUnionTest
 * signs in as a profile, lets the managers fetch their state and reads it from them, while the log
 * tests ask the sandbox server directly and check its replies. The log tests depend on the order
 * of their steps, because each request changes the union that the next one sees.
 */
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/union/data/UnionRules.h"
#include "engine/render/Pictures.h"
#include "tests/support/game/SandboxTest.h"
#include "tests/union/UnionTest.h"

namespace {

using SampleUnionTablesTest = UnionTest;

TEST_F(SampleUnionTablesTest, ReferOnlyToThingsThatExist) {
    const auto* monsters = Zan_GerManager::getInstance();
    for (const UnionChapterTemplete& chapter : Zan_UnionChapterConfig::getInstance()->chapters()) {
        EXPECT_TRUE(engine::hasPicture(chapter.icon));
        for (const UnionChapterBossTemplete& boss : chapter.bossArray) {
            // The id is narrowed to 16 bits for the lookup, here and for the materials below. A
            // table id above 65535 would be cut first, and a different monster might be found.
            EXPECT_TRUE(monsters->getGerTempleteByID(static_cast<uint16_t>(boss.bossID))) << boss.name;
            EXPECT_TRUE(engine::hasPicture(boss.icon));
        }
    }
    const auto* tables = Vey_UnionTechnologyConfig::getInstance();
    for (const Technology& row : tables->technologies()) {
        SCOPED_TRACE(row.techid);
        EXPECT_TRUE(engine::hasPicture(row.techicon));
        EXPECT_NE(tables->getTecDesByType(row.attribute.type), "");
        for (const TecMaterial& material : row.materials) {
            const auto id = static_cast<uint16_t>(material.typeID);
            // The kind of material decides which table is searched: items in one, everything else
            // among the monsters. The double negation turns both pointers into bool, as the two
            // branches would otherwise have unrelated pointer types.
            EXPECT_TRUE(material.type == TecMaterial::item
                            ? !!ItemManager::getInstance()->getItemTempleteByID(id)
                            : !!monsters->getGerTempleteByID(id));
        }
    }
    // Both ranges include their ends: eleven kinds of union log entry and four of war log entry
    // need a format. A new kind has to be added to the bound here to be covered.
    for (uint16_t type = 1001; type <= 1011; ++type) EXPECT_TRUE(unions_.getLogFormatByTid(type));
    for (uint16_t id = 1001; id <= 1004; ++id) EXPECT_TRUE(war_.getLogFormatByTid(id));
}

class SampleUnionTest : public SandboxTest {
protected:
    // Signs in first, then sends the requests for the role, the union, the technologies and the
    // chapters. settle() comes last so that the replies have reached the managers before a test
    // reads them.
    void load(Profile profile) {
        connectAs(profile);
        Zan_RoleData::getInstance()->cs_role_info();
        unions_.cs_family_get_info();
        technology_.cs_familyTek_info();
        chapters_.cs_familyfight_instance_open_state();
        settle();
    }

    // These refer to the singletons themselves, not to copies, so a test sees whatever the replies
    // stored there.
    Zan_UnionManager& unions_ = *Zan_UnionManager::getInstance();
    Zan_UnionChapterData& chapters_ = *Zan_UnionChapterData::getInstance();
    Zan_UniontechnologyDataManager& technology_ = *Zan_UniontechnologyDataManager::getInstance();
};

TEST_F(SampleUnionTest, TheVeteranLeadsAUnion) {
    load(Profile::veteran);
    EXPECT_EQ(unions_.getInfo().name, "晴岚公会");
    // An assert, not an expectation, since the next line dereferences the result.
    ASSERT_TRUE(unions_.getMyFamilyInfo());
    EXPECT_EQ(unions_.getMyFamilyInfo()->familyTitle, UnionTitle::leader);
    EXPECT_FALSE(unions_.getRequestList().empty());
    // The sample union has to stand inside a level: progress of zero, or equal to what the level
    // needs, fails.
    EXPECT_GT(unions_.levelProgress().gained, 0);
    EXPECT_LT(unions_.levelProgress().gained, unions_.levelProgress().needed);
    EXPECT_GT(technology_.getTecAddValueByTypeNum(TechnologyNumber::dungeonReward), 0);
    EXPECT_TRUE(std::ranges::any_of(chapters_.getChapterArray(), &family_instance_open_state::isCurrent));
}

TEST_F(SampleUnionTest, ANewcomerIsOfferedUnions) {
    load(Profile::newcomer);
    EXPECT_FALSE(unions_.hasUnion());
    // load() never asks for this list. The manager requests the first ten unions by itself when
    // the reply says that the player has no union.
    EXPECT_EQ(unions_.getUnionArray().size(), 10u);
    EXPECT_GT(unions_.getNeedCoin(), 0);
    EXPECT_THAT(technology_.getArrayByType(1), IsEmpty());
}

/// Every entry of the sample union's log reads as words: one of a kind that the log cannot tell stood first,
/// a blank line with only a head.
using SampleUnionLogTest = SandboxAskTest;
TEST_F(SampleUnionLogTest, TellsEveryEntryInWords) {
    connectAs(Profile::veteran);
    const Zan_UnionManager& unions = *Zan_UnionManager::getInstance();
    const auto log = ask<FamilyGetLogListReply>(FamilyGetLogList{});
    ASSERT_EQ(log.result, 0);
    ASSERT_FALSE(log.entries.empty());
    for (const Vey_FamilyLogDtl& entry : log.entries) {
        SCOPED_TRACE(entry.type);
        EXPECT_NE(unionLogLine(entry, unions.getLogFormatByTid(static_cast<uint16_t>(entry.type)), "D"), "");
    }
}

/// The log names the player for what he did in that union: the union he joins welcomes him, and the union he
/// founds has its founding and nothing from before it. Both once showed the doings of months before, with him
/// among those who did them.
TEST_F(SampleUnionLogTest, NamesThePlayerOnlyForWhatHeDidInThatUnion) {
    connectAs(Profile::veteran);
    const Vey_FamilyInfo first = ask<FamilyGetInfoReply>(FamilyGetInfo{}).info;
    // The veteran leads his union, so the owner's id is his own.
    const uint32_t self = first.ownerRoleID;
    // Leadership passes to the second member before the veteran leaves. at(1) throws if the sample
    // union has fewer than two members.
    ask<FamilyChangeMemberPowerResult>(
        FamilyChangeMemberPower{first.members.at(1).roleID, UnionAppointment::makeLeader});
    ASSERT_EQ(ask<FamilyLeaveResult>(FamilyLeave{}).result, 0);

    sandbox_.server().passTime(61);
    ASSERT_EQ(ask<FamilyRequestJoinResult>(FamilyRequestJoin{2}).result, 0);
    sandbox_.server().passTime(6);
    settle();
    // The union is asked for again after time has passed, and its id must be 2 before the log is
    // judged; otherwise the checks below might read another union's log.
    const Vey_FamilyInfo joined = ask<FamilyGetInfoReply>(FamilyGetInfo{}).info;
    ASSERT_EQ(joined.familyID, 2u);
    const auto log = ask<FamilyGetLogListReply>(FamilyGetLogList{}).entries;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().type, 1002u);
    EXPECT_EQ(log.front().roleID, joined.ownerRoleID);
    // The welcome entry carries the leader in roleID and the newcomer in secondText, so the
    // player's name is learned from it. That entry is then left out of the search, which it would
    // fail by naming him itself.
    const std::string name = log.front().secondText;
    EXPECT_TRUE(std::ranges::none_of(log | std::views::drop(1), [&](const Vey_FamilyLogDtl& entry) {
        return entry.roleID == self || entry.secondText == name;
    }));

    ASSERT_EQ(ask<FamilyLeaveResult>(FamilyLeave{}).result, 0);
    ask<FamilyCreateResult>(FamilyCreate{.name = "晚风茶社"});
    const auto founded = ask<FamilyGetLogListReply>(FamilyGetLogList{}).entries;
    // Exactly one entry is allowed, so an event from either of his former unions would fail here.
    ASSERT_EQ(founded.size(), 1u);
    EXPECT_EQ(founded.front().type, 1001u);
    EXPECT_EQ(founded.front().roleID, self);
}

/// A title given to someone who is not in the union is refused as such, not as a full roll of seconds.
TEST_F(SampleUnionLogTest, ATitleForSomeoneOutsideTheUnionIsRefusedAsSuch) {
    connectAs(Profile::veteran);
    const auto reply =
        ask<FamilyChangeMemberPowerResult>(FamilyChangeMemberPower{999, UnionAppointment::makeDeputy});
    // The text's id is the base for this message plus the result code, so another code leads to
    // another text and fails.
    EXPECT_EQ(findText(FamilyTextBase::changeMemberPower + reply.result), "对方已经不在公会中");
}

}  // namespace
