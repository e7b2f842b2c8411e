/*
 * Follows a team from its bytes to the cards that show it. The first tests decode or build a
 * TeamDetail and check what viewedLineUpOf makes of it: who stands where, what each monster wears
 * and what is dropped. The later ones open the comparison windows in the sandbox, find the columns
 * by layout name, and check how the cards are stacked, how many are shown and which request a tap
 * sends. Those tests call settle() after an action before they look at its outcome.
 */
#include "Game/monsters/data/TeamDetail.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pvp/compare/view/Zan_SceneTeamCompare.h"
#include "tests/pvp/PvpTest.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

using TeamDetailTest = PvpTest;

// Gives the monsters' ids in line-up order, so a single ElementsAre checks both who is present and
// where.
std::vector<uint64_t> idsOf(const ViewedLineUp& lineUp) {
    std::vector<uint64_t> ids;
    for (const ViewedMonster& monster : lineUp.monsters) ids.push_back(monster.ger.gerID);
    return ids;
}

std::vector<uint8_t> positionsOf(const WornItems& items) {
    std::vector<uint8_t> positions;
    for (const auto& [position, item] : items) positions.push_back(position);
    return positions;
}

TEST_F(TeamDetailTest, TheRecordReadsAsWrittenByHand) {
    // Read in order: role 9, a name of 3 bytes, a 01, level 0x54 = 84, then the counted lists,
    // each led by its 16-bit count. In the monster 0FAA is type 4010, 0014 level 20, and 3E8, 7D0
    // and BB8 are 1000, 2000 and 3000. After the items come the list of places, the bonuses 04E2 =
    // 1250 and 0320 = 800, and the lieutenant 0FB4 = 4020.
    const TeamDetail team = decoded<TeamDetail>(bytesOf(
        "00000009 0003 E4BA91 01 0054 0000000000000000"
        // One monster, with two awakenings (the first without a recast) and one damage rate.
        "0001 0000000000000064 0FAA 0003 0014 000003E8 00000000000007D0 0000000000000BB8 0000000000000000"
        "0000000000000005 0002 01 00000011 00 00000000 00 02 00000012 00 00000013 00 0001 01 00000064 "
        "000000C8"
        // An item at position 9, and a badge of the trainer.
        "0002 0000000000000001 2775 0005 01 0000000000000064 09 00000000 0000 00 00"
        "     0000000000000002 34BD 0006 02 00000000000003E8 83 00000000 0000 00 00"
        "0001 0000000000000064 01 04E2 0320 0001 0FB4 00000005 03 00000002 00000004 00000006"));
    const ViewedLineUp lineUp = viewedLineUpOf(team);

    EXPECT_EQ(lineUp.name, "云");
    EXPECT_FALSE(lineUp.isSelf);
    EXPECT_THAT(std::tuple(lineUp.roleLevel, lineUp.attackBonus, lineUp.lifeBonus, lineUp.skinId),
                FieldsAre(84, 1250, 800, 6));
    // The badge's position byte is 83, which is 131 only when read as unsigned; as a signed byte
    // it would be negative and the lookup would miss.
    EXPECT_THAT(lineUp.trainer, FieldsAre(1, 5u, 3, 2u, 4u, ElementsAre(Pair(131, testing::_))));
    EXPECT_EQ(lineUp.trainer.items.at(131).itemID, 13501);
    EXPECT_THAT(lineUp.lieutenantTypes, ElementsAre(4020));

    ASSERT_EQ(lineUp.monsters.size(), 1u);
    const ViewedMonster& lion = lineUp.monsters[0];
    EXPECT_THAT(std::tuple(lion.ger.typeID, lion.ger.quallity, lion.ger.level, lion.ger.attack,
                           lion.ger.hpMax, lion.ger.fightPower, lion.ger.proMean),
                FieldsAre(4010, 3, 20, 1000u, 2000u, 3000u, 5u));
    EXPECT_THAT(lion.ger.awakeMap, ElementsAre(Pair(1, 17u), Pair(2, 18u)));
    // Only the second awakening has a recast, 0x13 = 19. The zero of the first one is left out of
    // the map, not stored as 0.
    EXPECT_THAT(lion.ger.resetAwakeMap, ElementsAre(Pair(2, 19u)));
    EXPECT_EQ(lion.ger.demageRateMap.at(1).uniqueRate, 200u);
    EXPECT_THAT(positionsOf(lion.items), ElementsAre(9));
    EXPECT_EQ(lion.items.at(9).itemID, 10101);
}

TEST_F(TeamDetailTest, MonstersTakeTheirPlacesWithAllTheyWear) {
    // Seven monsters are one more than a line-up holds, so one must fall out. Ids run from 1 to 7
    // and types from 101 to 107, which lets the index checks below tell an id from a type.
    TeamDetail team{.roleID = self, .roleLevel = 80};
    for (uint64_t id = 1; id <= 7; ++id)
        team.monsters.push_back({.gerID = id, .typeID = static_cast<uint16_t>(100 + id)});
    const auto item = [](uint64_t owner, uint8_t position, uint16_t itemID) {
        return WornItemRecord{{.itemID = itemID, .itemGerID = owner, .itemPos = position}};
    };
    // Positions 9, 10 and 15 of monster 2 are kept and 16 is dropped. The item of monster 7 goes
    // with its owner, who gets no place. For the trainer 5 is dropped and 121 kept, so the range
    // of valid positions depends on the owner.
    team.items = {item(2, 9, 1),
                  item(2, 10, 2),
                  item(2, 15, 3),
                  item(7, 1, 4),
                  item(2, 16, 5),
                  item(ItemPosition::trainerOwner, 5, 6),
                  item(ItemPosition::trainerOwner, 121, 7)};
    // The second undoes nothing of the first; the last two name no place and no monster of the team.
    team.places = {{1, 2}, {2, 1}, {3, 7}, {99, 1}};

    const ViewedLineUp lineUp = viewedLineUpOf(team);
    EXPECT_TRUE(lineUp.isSelf);
    // Monsters 1 and 2 trade places. Monster 3 asks for a seventh place, which does not exist, and
    // stays third with the rest in their old order.
    EXPECT_THAT(idsOf(lineUp), ElementsAre(2, 1, 3, 4, 5, 6));
    EXPECT_THAT(positionsOf(lineUp.monsters[0].items), ElementsAre(9, 10, 15));
    EXPECT_THAT(positionsOf(lineUp.trainer.items), ElementsAre(121));
    // The index is found by type: 101 is monster 1, now second, so 1. Type 107 is not in the
    // line-up, and the result is the number of monsters, 6, one past the last index.
    EXPECT_EQ(startIndexOf(lineUp, 101), 1);
    EXPECT_EQ(startIndexOf(lineUp, 107), 6);
}

TEST_F(TeamDetailTest, AShortTeamLeavesNoGaps) {
    // Monster 6 asks for place 4 in a team of two. It ends up directly behind monster 5, because
    // empty places are closed and not kept as blanks.
    const TeamDetail team{.monsters = {{.gerID = 5, .typeID = 105}, {.gerID = 6, .typeID = 106}},
                          .places = {{6, 4}}};
    const ViewedLineUp lineUp = viewedLineUpOf(team);
    EXPECT_THAT(idsOf(lineUp), ElementsAre(5, 6));
    EXPECT_EQ(startIndexOf(lineUp, 105), 0);
    EXPECT_EQ(startIndexOf(lineUp, 9), 2);
}

class TeamCompareTest : public SandboxTest {
protected:
    // sentIds() takes what starting the profile has sent off the record, so a test sees only its
    // own requests.
    TeamCompareTest() {
        startAs(Profile::veteran);
        sentIds();
    }

    Zan_SceneTeamCompare* open(Zan_DataTeamCompare shown, bool team3v3 = false) {
        auto* window = show(make<Zan_SceneTeamCompare>(std::move(shown), team3v3));
        settle();
        return window;
    }

    // Searches depth first and returns the first match, or null when no node below root has that
    // layout name. The root itself is not compared.
    static Node* column(const Node* root, std::string_view name) {
        for (Node* child : root->getChildren()) {
            if (child->getLayoutName() == name) return child;
            if (Node* found = column(child, name)) return found;
        }
        return nullptr;
    }

    static std::vector<float> heights(const Node* column) {
        std::vector<float> ys;
        for (const Node* card : column->getChildren()) ys.push_back(card->getPosition().y);
        return ys;
    }

    // The role id 1000113 is 000F42B1 in the hex requests below. The team has two cards, fewer
    // than a full line-up.
    static inline const Zan_DataTeamCompare stranger{
        1000113, "夜航船", 84, 91402, {{16, 84, 7150}, {15, 83, 6030}}};
};

TEST_F(TeamCompareTest, TheOwnColumnClosesItsGaps) {
    // Taking out the monsters at 1 and 3 leaves holes in the middle of the team, which the column
    // must not show as gaps. settle() follows so that both changes are through before the window
    // opens.
    Zan_TeamData::getInstance()->cs_ger_unload(1);
    Zan_TeamData::getInstance()->cs_ger_unload(3);
    settle();
    const auto* window = open({1000113, "夜航船", 84, 91402, {}});
    EXPECT_THAT(column(window, "enemy_pos")->getChildren(), IsEmpty());
    const std::vector<float> ys = heights(column(window, "my_pos"));
    ASSERT_EQ(ys.size(), 4u);
    // The height of the column node is the height of one row, so each card must lie exactly that
    // far below the one before it.
    const float step = column(window, "my_pos")->getContentSize().height;
    for (size_t row = 1; row < ys.size(); ++row) EXPECT_FLOAT_EQ(ys[row - 1] - ys[row], step);
    EXPECT_THAT(textIn(window), testing::HasSubstr("Lv.84"));
}

/// A team of thousands, as a hostile server may send, shows its first line-up in both families and columns.
TEST_F(TeamCompareTest, NoColumnShowsMoreThanALineUp) {
    Zan_DataTeamCompare crowd = stranger;
    for (uint16_t level = 1; level <= 5000; ++level) crowd.team.push_back({3, level, 7150});
    // The stranger's two, then levels 1 to 4.
    const auto expectLineUp = [](const Node* column) {
        // ASSERT_EQ leaves only the lambda, so the other columns are still checked after a
        // failure. It also keeps back() from being called on an empty column.
        ASSERT_EQ(column->getChildren().size(), teamSize);
        EXPECT_THAT(textIn(column->getChildren().back().get()), testing::HasSubstr("Lv.4"));
    };
    expectLineUp(column(open(crowd), "enemy_pos"));
    // Here both teams are passed in, so the own column is crowded too; in the window above it is
    // filled with the player's own team.
    const auto* worldKing = show(make<Vey_SceneTeamCompare>(crowd, crowd));
    settle();
    expectLineUp(column(worldKing, "enemy_pos"));
    expectLineUp(column(worldKing, "my_pos"));
}

TEST_F(TeamCompareTest, CardsAskForTheirOwnersLineUp) {
    Zan_TeamData::getInstance()->cs_ger_view_other(stranger.roleID, 3);
    settle();
    // Drops the requests made so far, so that sentHex() below shows only what the tap sends.
    sentIds();
    const auto* window = open(stranger);
    tap(column(window, "my_pos")->getChildren().front().get());
    // 005B8D81 is 6000001, the player's own role, although the window was opened for the stranger.
    // The answer then brings up the line-up of 云雀.
    EXPECT_EQ(sentHex(), "28CA 005B8D81 0000");
    settle();
    EXPECT_TRUE(shownText().find("云雀") != std::string::npos);

    const auto* other = open(stranger);
    tap(column(other, "enemy_pos")->getChildren().front().get());
    // The closing 0003 is the 3 given to cs_ger_view_other at the start of the test; nothing in
    // stranger holds that number.
    EXPECT_EQ(sentHex(), "28CA 000F42B1 0003");

    const auto* team3v3 = open(stranger, true);
    tap(column(team3v3, "my_pos")->getChildren().front().get());
    EXPECT_EQ(sentHex(), "28CA 005B8D81 0000");
    tap(column(team3v3, "enemy_pos")->getChildren().front().get());
    // In the 3v3 form the stranger's cards send a different message that carries the role id
    // alone, while the own cards keep the usual request.
    EXPECT_EQ(sentHex(), "34D9 000F42B1");
}

}  // namespace
