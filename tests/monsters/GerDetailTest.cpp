/*
 * Checks the monster detail window, the sections it is built from and the rules that word their
 * numbers. Most tests give the game a monster by a server message and then read texts, marks or
 * sizes from a window or a single section. Sections are also built for a mere kind through
 * specimenOf(), without an owned monster. What the line-up and the partners add lives in shared
 * managers, so the order in which the messages arrive decides what a section shows.
 */
#include "Game/monsters/data/GerBonuses.h"
#include "Game/monsters/data/GerDetailMessages.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/view/detail/GerSections.h"
#include "Game/monsters/view/detail/Vey_LayerGerDetail.h"
#include "Game/monsters/view/detail/Vey_LayerGerIntroduction.h"
#include "Game/monsters/view/detail/Vey_NodeAwakeSkill.h"
#include "Game/monsters/view/detail/Vey_NodeDestinyUnit.h"
#include "Game/monsters/view/detail/Zan_NodeGerSkillDetail.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr uint16_t mouse = 1010, deer = 5030, tiger = 6010, lion = 7120, energyBlock = 2;

TEST(GerDetailRules, AttributesAreWordedByTheirType) {
    const std::vector<Zan_DestinyAttribute> list{{1, 9, "攻击"},    {11, 50, "能量"}, {7, 5, "暴击"},
                                                 {13, 300, "吸血"}, {17, 1200, "攻"}, {8, 0, "韧性"},
                                                 {0, 1, "没有"}};
    // The talent summary passes over types 1 and 11. Type 7 is a plain number, while type 13 is
    // kept in hundredths of a percent, so 300 reads 3%.
    EXPECT_EQ(talentSummary({.talentList = {list.begin(), list.begin() + 4}}), "暴击 +5 吸血 +3% ");
    // Type 17 is a percentage too, 1200 giving 12%, and the entry worth 0 is left out. Unlike in
    // the summary above, no space follows a percentage.
    EXPECT_EQ(destinyBonusText({list.begin() + 2, list.end() - 1}), "暴击 +5 吸血 +3%攻 +12%");
    // One text for each type from 1 to 16, with 0 where the list has none. Types 0 and 17 fall
    // outside and must not disturb the others. The 5000000000 would not fit in 32 bits.
    EXPECT_THAT(attributeTexts(list, 5'000'000'000, 7),
                testing::ElementsAre("9", "5000000000", "0", "0", "0", "0", "5", "0", "0", "0", "50", "0",
                                     "3%", "0", "0", "0"));
}

TEST(GerDetailRules, TheExperienceBarStaysWithinItsEnds) {
    GerTables tables;
    // Level n starts at entry n - 1, so level 2 runs from 100 to 300 and 150 gives 50 / 200 = 25%.
    // Less than the start counts as 0 and more than the end as 100.
    tables.expByLevel = {0, 100, 300, 300};
    EXPECT_EQ(gerExpPercent(tables, 2, 150), 25);
    EXPECT_EQ(gerExpPercent(tables, 2, 5), 0);
    EXPECT_EQ(gerExpPercent(tables, 2, UINT64_MAX), 100);
    // These levels have no span to divide by: 0 has no start, 3 starts and ends at 300, and 65535
    // lies past the table. Each must give 0.
    for (const int level : {0, 3, 65535}) EXPECT_EQ(gerExpPercent(tables, level, 300), 0) << level;
}

class GerDetailTest : public WidgetTest {
protected:
    static constexpr uint64_t uid = 1;
    static constexpr auto detailReply =
        "0000000000000001 000B 000C 0007 0008 0009 000A 0514 0578 000F 0010 0003 0004 0005 FFFA";

    Vey_LayerGerDetail* openOwned(uint16_t typeId) {
        setScreen({640, 960});
        // The monster has to arrive before the window is made, as the window is given a uid and
        // looks the rest up.
        receive(GerNewList{{{uid, typeId, 9, 1}}});
        return show(Zan_LayerGerDetail::createWithGerID(uid));
    }
    static const GerTemplete& kind(uint16_t typeId) {
        return *Zan_GerManager::getInstance()->getGerTempleteByID(typeId);
    }
    static const GerData& owned() { return *Zan_GerManager::getInstance()->getGerDataByUID(uid); }
};

TEST_F(GerDetailTest, AttributesAreFetchedOnceUntilTheMonsterChanges) {
    const auto* detail = openOwned(ram);
    tapButton("onAttributeClicked");
    EXPECT_EQ(sentHex(), "28B0 0000000000000001");
    receiveHex(GerDetailReply::id, detailReply);
    EXPECT_FALSE(isWaiting());
    std::string values;
    for (int type = 3; type <= 16; ++type)
        values += words(part(detail, "attribute" + std::to_string(type))) + " ";
    // Each type shows its own number, so two values swapped on the way from the reply to the rows
    // would be noticed. Type 6 is negative to show that the sign survives, and 13 and 14 are
    // worded as percentages.
    EXPECT_EQ(values, "3 4 5 -6 7 8 9 10 11 12 13% 14% 15 16 ");
    EXPECT_EQ(words(part(detail, "m_pPartnerHp")), "0.0%");

    detail->getSubLayer()->popLayer(Reset::no);
    // The same reply without a request before it must not bring the closed window back.
    receiveHex(GerDetailReply::id, detailReply);
    EXPECT_FALSE(detail->getSubLayer()) << "nobody asked";
    // The values already received belong to the monster before this update, so the next tap has to
    // ask the server again.
    receive(GerUpdate{uid, 9, 2});
    tapButton("onAttributeClicked");
    EXPECT_EQ(sentIds(), std::vector{GerDetail::id});
}

TEST_F(GerDetailTest, AnEnergyBlockHasNoAttributes) {
    openOwned(energyBlock);
    tapButton("onAttributeClicked");
    EXPECT_EQ(toastText(), "能量块无属性");
    EXPECT_EQ(sentHex(), "");
    screenshot("monster-detail-block");
}

TEST_F(GerDetailTest, AMonsterThatVanishesLeavesANote) {
    auto* detail = openOwned(ram);
    tapButton("onAttributeClicked");
    // The monster goes between the request and its answer, so the reply is about one that can no
    // longer be looked up. The note must then replace all the monster's texts, leaving just the
    // title.
    receive(GerDel{{uid}});
    receiveHex(GerDetailReply::id, detailReply);
    runFrames(2);
    EXPECT_EQ(toastText(), "没有查询到宠物信息");
    EXPECT_EQ(words(detail), "没有查询到宠物信息|精灵详情");
    screenshot("monster-detail-gone");

    // The same window can recover: given a kind, it needs no owned monster and shows the name
    // again.
    detail->setTid(ram, 2);
    runFrames(2);
    EXPECT_EQ(words(part(detail, "m_pGerName")), "峭壁羊");
    screenshot("monster-detail-kind");
}

TEST_F(GerDetailTest, BonusesComeFromTheLineUp) {
    receive(GerNewList{{{uid, ram, 0, 1}, {2, deer, 3, 1}}});
    // Rates are in hundredths of a percent, so 700 and 1500 must read +7.0% and +15.0% below.
    Zan_GerManager::getInstance()->editGerData(uid)->apply(
        {{.type = 1, .generalRate = 700, .uniqueRate = 1500}});
    const auto skills = [&] { return words(make<Vey_NodeGerSkillContainer>(kind(ram), &owned())); };
    const Zan_DestinyData& withDeer =
        *Zan_DestinyManager::getInstance()->getDestinyDataByID(kind(ram).destinyIDs[0]);
    // The deer is a partner now, but the ram itself is not in the line-up. Neither its awakening
    // rates nor its destiny may count yet.
    receive(GerLieuPosListReply{{{2, 1}}, 1});
    EXPECT_THAT(skills(), Not(HasSubstr("觉醒")));
    EXPECT_EQ(destinyStateOf(owned(), withDeer), DestinyState::unmet);

    // With the ram placed, the deer among the partners meets the destiny, which is told apart from
    // meeting it within the line-up. The partner bonus is looked up with the deer's five stars and
    // rank 3.
    receive(GerPosListReply{{{uid, 1}}});
    EXPECT_THAT(skills(), AllOf(HasSubstr("+7.0%"), HasSubstr("+15.0%"), Not(HasSubstr("专精"))));
    EXPECT_EQ(destinyStateOf(owned(), withDeer), DestinyState::metByLieutenants);
    EXPECT_EQ(partnerBonus().hp, Zan_TeamData::getInstance()->getAidAddByStarAndRank(5, 3)->hpAdd);
    place(Vey_NodeDestinyUnit::create(owned(), 0));

    // This moves the deer from the partners into the line-up, and the state changes from
    // metByLieutenants to met.
    receive(GerStandupResult{1, 2, 2});
    EXPECT_EQ(destinyStateOf(owned(), withDeer), DestinyState::met);
    place(Vey_NodeDestinyUnit::create(owned(), 0));
    place(Vey_NodeDestinyUnit::create(specimenOf(kind(ram), 1), 0));
    place(make<Vey_NodeGerTalentContainer>(kind(ram), 9));
    place(make<Zan_NodeGerSkillDetail>(4, kind(ram).skillIDs[4], 9));
    place(make<Zan_NodeGerSkillDetail>(4, kind(ram).skillIDs[4], 10));
    place(make<Vey_NodeGerDescription>(kind(lion).gerDescription + kind(ram).gerDescription));
    screenshot("monster-sections");
}

TEST_F(GerDetailTest, OnlyWornEquipmentAddsItsRank) {
    const ItemData piece{.itemID = sword, .itemRank = 10};
    TeamDataStruct slot;
    // The same piece lies in three slots and only two of them may count, hence 2 * each. The check
    // that each is above 0 matters, as with 0 any number of counted slots would pass.
    slot.items[1] = slot.items[6] = slot.items[11] = &piece;
    const int each = ItemManager::getInstance()->getRankAddByStarAndRank(1, 10)->attackAdd;
    EXPECT_GT(each, 0);
    EXPECT_EQ(equipmentRankBonus(slot).attack, 2 * each);
}

TEST_F(GerDetailTest, ATalentWakesAtItsRank) {
    // Ranks 9 and 10 lie on either side of the waking. At 9 the text still names the condition,
    // and at 10 that note goes and the skill's name changes colour. The other label must name the
    // form that its +5 is counted in, or it would be read as plain rank 5.
    for (const int rank : {9, 10}) {
        const std::string text = words(make<Vey_NodeGerTalentContainer>(kind(ram), rank));
        EXPECT_EQ(text.find("[完成\"一转\"激活]") != std::string::npos, rank == 9);
        EXPECT_THAT(text, AllOf(Not(HasSubstr("[进阶+5激活]")), HasSubstr("[\"一转\"+5激活]")));
        const auto entry = make<Zan_NodeGerSkillDetail>(4, kind(ram).skillIDs[4], rank);
        EXPECT_EQ(part(entry, "skillname")->getColor() == (Color{0, 250, 124}), rank == 10);
    }
}

TEST_F(GerDetailTest, SectionsAreAsManyAndAsHighAsTheKindNeeds) {
    EXPECT_FALSE(make<Vey_LayerGerIntroduction>(specimenOf(kind(tiger), 1))->getChildByIndex(4));
    EXPECT_TRUE(make<Vey_LayerGerIntroduction>(specimenOf(kind(lion), 1))->getChildByIndex(4));
    const auto height = [](uint16_t typeId) {
        return make<Vey_NodeDestinyContainer>(specimenOf(kind(typeId), 1))->getContentSize().height;
    };
    // Comparing two kinds cancels out whatever height the container adds around its units, so the
    // difference is exactly one more destiny for the lion.
    EXPECT_EQ(height(lion) - height(mouse), Vey_NodeDestinyUnit::getNodeSize().height);
}

TEST_F(GerDetailTest, TheAwakeningSectionHasASlotForEachThatTheKindCanWake) {
    constexpr uint16_t plainSevenStar = 7150;
    struct Case {
        GerData monster;
        /// A digit for each slot: 1 a skill, 0 the empty icon.
        std::string_view slots;
    };
    const Case cases[] = {
        {specimenOf(kind(lion), 3), "00000"},
        {{.gerID = uid, .typeID = lion, .awakeMap = {{1, 103}, {2, 201}}}, "11000"},
        {{.gerID = uid, .typeID = plainSevenStar, .awakeMap = {{1, 502}, {2, 999}, {3, 305}}}, "101"},
    };
    for (const auto& [monster, slots] : cases) {
        const auto section = make<Vey_NodeGerAwakeSkillContainer>(monster);
        std::string shown;
        for (int slot = 1; slot <= 5; ++slot) {
            const Node* holder = part(section, "m_pNode" + std::to_string(slot));
            ASSERT_TRUE(holder);
            // A holder without children is a slot that this kind cannot wake, and it adds no
            // digit. The length of the string therefore tells the number of slots: five for the
            // lion, three for kind 7150. There, 999 is no known skill, so its slot shows the empty
            // icon and the result is 101.
            if (holder->getChildren().empty()) continue;
            shown += part(holder, "m_pSkillNode")->isVisible() ? '1' : '0';
        }
        EXPECT_EQ(shown, slots) << monster.typeID << " with " << monster.awakeMap.size();
    }
}

TEST_F(GerDetailTest, OneAwakeningIconAtATimeIsMarked) {
    const Node* icons[] = {place(make<Vey_NodeAwakeSkill>(103, 1, true)),
                           place(make<Vey_NodeAwakeSkill>(0, 2, true)),
                           place(make<Vey_NodeAwakeSkill>(103, 3, false))};
    // Each tap moves the single mark, and an icon without a skill can take it as well. The third
    // icon was made with false, so tapping it leaves the mark on the second.
    for (const auto& [tapped, marks] : {std::pair{0, "100"}, {1, "010"}, {2, "010"}, {0, "100"}}) {
        tap(icons[tapped]);
        std::string shown;
        for (const Node* icon : icons) shown += part(icon, "m_pNodeSelect")->isVisible() ? '1' : '0';
        EXPECT_EQ(shown, marks);
    }
}

}  // namespace
