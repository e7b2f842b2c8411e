// Another player is one person in every list that shows him: the name, level and fight power of the arena,
// the friends, the unions, the world king, 3v3, the double battle, the stone war and the level race are
// those of his comparison; his picture, title, VIP and town are his own in the town; and his server, and
// whether he plays now, are the same wherever they are shown.
#include <map>
#include <optional>

#include "Game/events/data/LevelMatchMessages.h"
#include "Game/player/data/FriendMessages.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/pvp/data/ArenaMessages.h"
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "Game/pvp/data/StoneWarMessages.h"
#include "Game/pvp/data/TeamPkMessages.h"
#include "Game/pvp/worldking/data/WorldKingMessages.h"
#include "Game/social/data/ChatMessages.h"
#include "Game/social/data/HornMessages.h"
#include "Game/union/data/UnionMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "tests/support/game/SandboxTest.h"

namespace {

// One sighting of a person on one screen. Sightings pile up while the lists are read and are
// compared only at the end, so the screen's name travels along to tell in a failure which list
// disagreed.
struct Seen {
    std::string screen;
    std::string name;
    uint16_t level = 0;
    /// 0 where the screen shows none.
    uint64_t power = 0;
};

/// How a screen draws his picture, and the VIP badge where it shows one.
struct Looks {
    std::string screen;
    bool isMale = false;
    int64_t head = 0;
    int title = 0;
    // Left empty by the screens that send no VIP level, so that a missing badge is not mistaken
    // for VIP 0.
    std::optional<int> vip;
};

// Gathers what each screen shows under the person's role ID, so that rows from unrelated lists
// meet in one entry. Names, levels, powers and looks keep every sighting; servers, online and
// towns keep one value per screen, so a later row of the same person on the same screen replaces
// the earlier one.
struct OnePerson : SandboxAskTest {
    std::map<uint32_t, std::vector<Seen>> seen;
    std::map<uint32_t, std::vector<Looks>> looks;
    std::map<uint32_t, std::map<std::string, int32_t>> servers;
    std::map<uint32_t, std::map<std::string, bool>> online;
    std::map<uint32_t, std::map<std::string, std::string>> towns;

    // A screen without fight power leaves out the last argument, and the 0 that stands in for it
    // switches off the power check for that sighting.
    void see(uint32_t roleID, std::string screen, std::string name, int level, uint64_t power = 0) {
        seen[roleID].push_back({std::move(screen), std::move(name), static_cast<uint16_t>(level), power});
    }
    void look(uint32_t roleID, std::string screen, bool isMale, int64_t head, int title,
              std::optional<int> vip = {}) {
        looks[roleID].push_back({std::move(screen), isMale, head, title, vip});
    }

    /// What the screens show of one person (his server, whether he plays now) is the same in each of them.
    template <typename Value>
    static void expectAlike(const std::map<std::string, Value>& byScreen, const std::string& name) {
        // A person whom no screen showed with this kind of value has an empty map, and begin() of
        // an empty map must not be dereferenced.
        if (byScreen.empty()) return;
        // The first screen in alphabetical order serves as the yardstick: if every other value
        // equals it, they all equal one another.
        const auto& [firstScreen, first] = *byScreen.begin();
        for (const auto& [screen, value] : byScreen)
            EXPECT_EQ(value, first) << screen << " and " << firstScreen << " " << name;
    }
};

TEST_F(OnePerson, IsTheSameInEveryListAsInHisComparison) {
    sandbox::Player& player = connectAs(Profile::veteran);
    // The player turns up in some lists himself; his ID is kept so that the checks at the end can
    // pass over his rows.
    const uint32_t self = sandbox::asTownsperson(player).roleId;

    for (const Zan_DataPVPRank& row : ask<PvpGetListReply>(PvpGetList{}).opponents) {
        see(row.roleID, "arena", row.name, row.roleLevel, row.roleFightPower);
        look(row.roleID, "arena", row.isMale, row.head, row.roleTitle);
    }
    for (const Zan_DataFriend& one : ask<FriendGetListReply>(FriendGetList{FriendListKind::friends}).people) {
        see(one.roleID, "friends", one.roleName, one.level, one.fightPower);
        look(one.roleID, "friends", one.isMale, one.head, one.title);
        // Friends carry a logout time instead of a flag. A time of 0 counts as playing now, which
        // makes it comparable with the flags of the union lists.
        online[one.roleID]["friends"] = one.logoutTime == 0;
        towns[one.roleID]["friends"] = one.location;
    }
    for (const FriendSearchRecord& one : ask<FriendGetAddListReply>(FriendGetAddList{}).value) {
        see(one.roleID, "friend suggestions", one.roleName, one.level, one.fightPower);
        look(one.roleID, "friend suggestions", one.isMale, one.head, one.title);
        towns[one.roleID]["friend suggestions"] = one.location;
    }
    for (const ChatChannel channel : {ChatChannel::world, ChatChannel::guild}) {
        for (const TalkRecord& record : ask<TalkRecentListReply>(TalkRecentList{channel}).records) {
            const Zan_ChatData& line = record.line;
            const std::string screen = channel == ChatChannel::world ? "world chat" : "union chat";
            // Chat lines add no name or level, only looks and town. They are the one source here
            // of a VIP level.
            look(line.roleID, screen, line.isMale, line.head, line.title, line.vip);
            towns[line.roleID][screen] = line.location;
        }
    }
    for (const HornKind kind : {HornKind::big, HornKind::little}) {
        for (const Zan_HornData& horn : ask<TrumpetRecentListReply>(TrumpetRecentList{kind}).horns) {
            see(horn.roleID, "horns", horn.roleName, horn.level);
            look(horn.roleID, "horns", horn.isMale, horn.head, horn.title);
            servers[horn.roleID]["horns"] = horn.serverId;
        }
    }
    for (const Vey_FamilySummary& summary :
         ask<FamilyGetListReply>(FamilyGetList{UnionListKind::thisServer, 0, 50}).unions) {
        for (const Vey_FamilyMember& member :
             ask<FamilyGetMemberListReply>(FamilyGetMemberList{summary.familyID}).members) {
            // The union's own name serves as the screen's name, so a failure tells in which union
            // the row stood, and two unions never share an entry unless they share a name.
            see(member.roleID, summary.name, member.roleName, member.roleLevel,
                static_cast<uint64_t>(member.fightPower));
            look(member.roleID, summary.name, member.isMale, member.headID, member.title);
            online[member.roleID][summary.name] = member.online;
        }
    }
    for (const Vey_FamilyReuest& application : ask<FamilyRequestListReply>(FamilyRequestList{}).value) {
        see(application.roleID, "union applications", application.roleName, application.level,
            static_cast<uint64_t>(application.fightPower));
        look(application.roleID, "union applications", application.isMale, application.head,
             application.title);
        online[application.roleID]["union applications"] = application.isOnLine;
    }
    // Signing up comes before the fighters are asked for. A refusal ends the test here, before
    // anything has been compared.
    ASSERT_EQ(ask<WorldKingSignResult>(WorldKingSign{}).result, 0);
    for (const Vey_WorldKingFighter& fighter : ask<WorldKingInfoReply>(WorldKingInfo{}).fighters) {
        see(fighter.roleID, "world king", fighter.roleName, fighter.level, fighter.fightPower);
        look(fighter.roleID, "world king", fighter.isMale != 0, fighter.head, fighter.title);
        servers[fighter.roleID]["world king"] = fighter.serverID;
    }
    for (const Vey_3v3RankMember& row : ask<TeamPkRankReply>(TeamPkRank{}).rows) {
        see(row.roleID, "3v3", row.roleName, row.level, row.fightPower);
        look(row.roleID, "3v3", row.isMale, row.head, row.title);
    }
    // Somebody may stand in both lists. Both sightings are then checked for name, level and looks,
    // but his server is kept once, from the later list.
    for (const DoubleMatchList list : {DoubleMatchList::friends, DoubleMatchList::everyone}) {
        for (const Vey_DoubleBattleRole& role :
             ask<DoubleMatchRankInfoReply>(DoubleMatchRankInfo{list}).roles) {
            see(static_cast<uint32_t>(role.roleID), "double battle", role.name, role.level);
            look(static_cast<uint32_t>(role.roleID), "double battle", role.sex == Sex::male, role.head,
                 role.title);
            servers[static_cast<uint32_t>(role.roleID)]["double battle"] = role.serverID;
        }
    }
    for (const StoneChips& stone : ask<StoneInfoReply>(StoneInfo{}).stones) {
        // Targets are asked for by a chip that the player lacks, so the first count of 0 is
        // sought; a stone with no such count is skipped.
        const auto lacking = std::ranges::find(stone.counts, uint16_t{0});
        if (lacking == stone.counts.end()) continue;
        // Positions count from 1: with counts of 2, 1, 0 and 4 the iterator is 2 past the
        // beginning, which gives position 3.
        const auto position = static_cast<uint32_t>(lacking - stone.counts.begin() + 1);
        for (const FightTarget& target :
             ask<PlunderGetTargetResult>(PlunderGetTarget{stone.targetID, position}).targets)
            if (!target.robot) {
                // Robots are kept out because each ID gathered, save the player's, must later be
                // found among the townsfolk.
                see(target.roleID, "stone war", target.roleName, target.level, target.fightPower);
                look(target.roleID, "stone war", target.isMale, target.head, target.title);
            }
    }
    for (const Zan_LevelMatchUnit& unit : ask<LevelRankOpenReply>(LevelRankOpen{}).units) {
        see(unit.roleID, "level race", unit.roleName, unit.roleLevel);
        look(unit.roleID, "level race", unit.sex == Sex::male, unit.head, unit.title);
    }

    // Empty lists would let the loops below pass without comparing anything, so at least 31
    // different people must have been seen.
    ASSERT_GT(seen.size(), 30u);
    for (const auto& [roleID, sightings] : seen) {
        if (roleID == self) continue;
        // One comparison is asked for per person, and all his sightings are held against it.
        const Zan_DataTeamCompare compared = ask<GerViewOtherReply>(GerViewOther{{roleID, 0}});
        for (const Seen& one : sightings) {
            EXPECT_EQ(one.name, compared.name) << one.screen << " " << roleID;
            EXPECT_EQ(one.level, compared.roleLevel) << one.screen << " " << one.name;
            if (one.power != 0)
                EXPECT_EQ(one.power, compared.roleFightPower) << one.screen << " " << one.name;
        }
        // Indexing adds an empty map for a person without such values, which expectAlike accepts.
        // It does not disturb the loop, which runs over another map.
        expectAlike(servers[roleID], compared.name);
        expectAlike(online[roleID], compared.name);
        expectAlike(towns[roleID], compared.name);
    }
    // Looks are held against the town's own record of the person, not against his comparison.
    for (const auto& [roleID, shown] : looks) {
        if (roleID == self) continue;
        const sandbox::Townsperson* person = sandbox::findTownsperson(roleID);
        // The pointer is read just below, so an unknown ID has to end the test. Taking the front
        // is sound, since an entry comes into being only together with its first look.
        ASSERT_NE(person, nullptr) << shown.front().screen << " " << roleID;
        for (const Looks& one : shown) {
            EXPECT_EQ(one.isMale, person->isMale) << one.screen << " " << person->name;
            EXPECT_EQ(one.head, int64_t{person->head}) << one.screen << " " << person->name;
            EXPECT_EQ(one.title, int{person->title}) << one.screen << " " << person->name;
            if (one.vip) EXPECT_EQ(*one.vip, int{person->vipLevel}) << one.screen << " " << person->name;
        }
    }
}

}  // namespace
