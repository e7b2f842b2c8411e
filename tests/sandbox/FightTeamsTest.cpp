// The fights that the sandbox answers with field the teams that the other screens show for the same
// trainers: a fight against another player is fought by the team that his comparison shows.
#include "Game/battle/data/Zan_ActionData.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/pvp/data/ArenaMessages.h"
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "Game/pvp/data/StoneWarMessages.h"
#include "Game/pvp/finals/data/AlienFinalsMessages.h"
#include "Game/pvp/race/data/RaceMessages.h"
#include "Game/pvp/worldking/data/WorldKingMessages.h"
#include "Game/raids/data/GalacticaMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using Team = std::vector<std::pair<uint16_t, uint8_t>>;

struct FightTeams : SandboxAskTest {
    /// The monsters that stand at the record's positions from `first` to `first` + 5 (or from −`first`
    /// downwards), in slot order, with their ranks.
    static Team at(const sc_fight& fight, int first) {
        Team found(6);
        for (const p_fighter& one : fight.fighters) {
            const int slot = first > 0 ? one.position - first : first - one.position;
            if (one.typeID != 0 && slot >= 0 && slot < 6) found[slot] = {one.typeID, one.rank};
        }
        std::erase(found, std::pair<uint16_t, uint8_t>{});
        return found;
    }

    Team comparedTeam(uint32_t roleID) {
        Team team;
        for (const Vey_GerView& monster : ask<GerViewOtherReply>(GerViewOther{{roleID, 1}}).team)
            team.emplace_back(monster.typeID, static_cast<uint8_t>(monster.rank));
        return team;
    }
};

TEST_F(FightTeams, ADoubleMatchFieldsBothPairsWithTheirPartnersWaitingBehindThem) {
    sandbox::Player& player = connectAs(Profile::veteran);
    DoubleMatchFight match;
    listen<DoubleMatchFight>([&](const DoubleMatchFight& heard) { match = heard; });
    // The player's pair is the second of the record, which is told from the first pair's side.
    ASSERT_TRUE(sandbox_.push("double-match-as-second"));
    settle();
    ASSERT_EQ(match.roles.size(), 4u);
    EXPECT_EQ(match.roles[2].roleID, sandbox::asTownsperson(player).roleId);
    const sc_fight& fight = match.fight;

    // Each trainer of the two pairs stands at his own place, with his team as his comparison shows it.
    std::vector<int> trainers;
    for (const p_fighter& one : fight.fighters)
        if (one.isTrainer()) trainers.push_back(one.position);
    std::ranges::sort(trainers);
    EXPECT_EQ(trainers, (std::vector<int>{-2, -1, 1, 2}));
    const int places[] = {1, 11, -1, -11};
    for (size_t role = 0; role < 4; ++role) {
        EXPECT_FALSE(at(fight, places[role]).empty()) << match.roles[role].name;
        EXPECT_EQ(at(fight, places[role]), comparedTeam(match.roles[role].roleID)) << match.roles[role].name;
    }

    // The losing pair's partners step in where their friends fell, and fight from those slots.
    const bool ownLost = !fight.won();
    bool loserEntered = false;
    for (const p_action& step : fight.actions) {
        if (step.actionID == ActionId::enter) {
            EXPECT_GT(std::abs(step.actor), 10);
            loserEntered |= (step.actor > 0) == ownLost;
        } else {
            EXPECT_LE(std::abs(step.actor), 10) << "a waiting monster acts";
        }
    }
    EXPECT_TRUE(loserEntered);
}

TEST_F(FightTeams, AnArenaOpponentFightsWithHisMonstersInTheFormsThatHisComparisonShows) {
    connectAs(Profile::veteran);
    const auto ladder = ask<PvpGetListReply>(PvpGetList{});
    const auto above = std::ranges::find_if(ladder.opponents,
                                            [&](const auto& row) { return row.roleRank < ladder.ownRank; });
    ASSERT_NE(above, ladder.opponents.end());
    const auto reply = ask<PvpFightResult>(PvpFight{above->roleID, above->roleRank});
    ASSERT_EQ(reply.result, PvpFightResult::fought);
    EXPECT_EQ(at(reply.fight, -1), comparedTeam(above->roleID));
}

// The stone war lists two robots and two players of the town; a player fights with his own team, and only a
// robot may be fought ten times in a row.
TEST_F(FightTeams, AStoneWarTargetFightsWithTheTeamOfHisComparisonAndOnlyARobotTenTimes) {
    connectAs(Profile::veteran);
    const auto info = ask<StoneInfoReply>(StoneInfo{});
    const auto lacking = std::ranges::find_if(info.stones, [](const StoneChips& stone) {
        return std::ranges::find(stone.counts, uint16_t{0}) != stone.counts.end();
    });
    ASSERT_NE(lacking, info.stones.end());
    const auto stoneID = static_cast<uint16_t>(lacking->targetID);
    const auto position =
        static_cast<uint8_t>(std::ranges::find(lacking->counts, uint16_t{0}) - lacking->counts.begin() + 1);
    const auto targets = ask<PlunderGetTargetResult>(PlunderGetTarget{stoneID, position});
    ASSERT_EQ(targets.result, 1);
    const auto person = std::ranges::find(targets.targets, false, &FightTarget::robot);
    const auto robot = std::ranges::find(targets.targets, true, &FightTarget::robot);
    ASSERT_NE(person, targets.targets.end());
    ASSERT_NE(robot, targets.targets.end());

    const auto fought = ask<PlunderFightResult>(PlunderFight{person->roleID, stoneID, position});
    ASSERT_EQ(fought.result, PlunderFightResult::fought);
    ASSERT_EQ(fought.fights.size(), 1u);
    EXPECT_EQ(at(fought.fights.front(), -1), comparedTeam(person->roleID)) << person->roleName;

    EXPECT_NE(ask<PlunderFightTenResult>(PlunderFightTen{person->roleID, stoneID, position}).result,
              PlunderFightTenResult::fought);
    EXPECT_EQ(ask<PlunderFightTenResult>(PlunderFightTen{robot->roleID, stoneID, position}).result,
              PlunderFightTenResult::fought);
}

// A replay of the battlefield is the fight of its record: the player's own attack as it was fought, a defence
// with its attacker first, another's fight with its winner first, as the record list names them.
TEST_F(FightTeams, AWorldKingReplayIsTheFightOfItsRecordBetweenTheTwoWhomItNames) {
    sandbox::Player& player = connectAs(Profile::veteran);
    ASSERT_EQ(ask<WorldKingSignResult>(WorldKingSign{}).result, 0);
    const WorldKingInfoReply info = ask<WorldKingInfoReply>(WorldKingInfo{});
    ASSERT_FALSE(info.fighters.empty());
    const WorldKingFightResult fought =
        ask<WorldKingFightResult>(WorldKingFight{info.fighters.back().roleID});
    ASSERT_EQ(fought.result, WorldKingFightResult::fought);

    const auto teamNamed = [&](const std::string& name) {
        if (name == sandbox::asTownsperson(player).name) return at(fought.fight, 1);
        const auto people = sandbox::townsfolk();
        const auto found = std::ranges::find(people, name, &sandbox::Townsperson::name);
        return found == people.end() ? Team{} : comparedTeam(found->roleId);
    };
    const auto own = ask<Vey_WorldKingSelfRecord>(WorldKingSelfRecordRequest{0, 20}).records;
    ASSERT_GE(own.size(), 3u);
    const sc_fight again = ask<WorldKingSelfReplayReply>(WorldKingSelfReplay{own.front().replayUID}).fight;
    EXPECT_EQ(again.won(), fought.fight.won());
    EXPECT_EQ(again.actions.size(), fought.fight.actions.size());
    EXPECT_EQ(at(again, -1), at(fought.fight, -1));
    for (const Vey_WorldKingRecordData& record : own) {
        const sc_fight replay = ask<WorldKingSelfReplayReply>(WorldKingSelfReplay{record.replayUID}).fight;
        const bool attacked = record.atkOrDef != 0;
        EXPECT_EQ(at(replay, attacked ? -1 : 1), teamNamed(record.enemyName)) << record.enemyName;
        EXPECT_EQ(replay.won(), attacked == (record.isWin != 0)) << record.enemyName;
    }
    const auto battlefield = ask<Vey_WorldKingRecord>(WorldKingRecordRequest{0, 20}).records;
    ASSERT_FALSE(battlefield.empty());
    for (const Vey_WorldKingRecord2Data& record : battlefield) {
        const sc_fight replay = ask<WorldKingReplayReplyAll>(WorldKingReplay{record.replayUID}).fight;
        const bool atkWon = record.winIsAtk != 0;
        EXPECT_EQ(at(replay, 1), teamNamed(atkWon ? record.atkName : record.defName)) << record.atkName;
        EXPECT_EQ(at(replay, -1), teamNamed(atkWon ? record.defName : record.atkName)) << record.defName;
        EXPECT_TRUE(replay.won());
    }
}

// A player's report holds the fights of the war that he fought, as attacker or defender, and no others;
// each replays with the teams of its two players.
TEST_F(FightTeams, AGalacticaReportHoldsTheFightsOfItsPlayerInTheWarAndReplaysThemWithTheirTeams) {
    connectAs(Profile::veteran);
    ASSERT_TRUE(sandbox_.push("galactica-war"));
    settle();
    using BaseInfo = RecordMessage<galacticaRaid.warBaseInfo.id, RaidNoFields>;
    using Detail = RecordMessage<galacticaRaid.roleDetail.id, RaidRoleDetail>;
    using DetailReply = RecordMessage<galacticaRaid.roleDetail.reply, CampRaidRoleDetailReply>;
    const auto detailOf = [&](const auto& flyer) {
        return ask<DetailReply>(Detail{{flyer.roleID, flyer.serverID}});
    };
    const auto reportOf = [&](const auto& flyer) { return detailOf(flyer).fights; };
    const auto whole = [](const CampRaidRoleDetailReply& detail) {
        return std::ranges::all_of(detail.monsters,
                                   [](const Vey_Carlos_Fairy& m) { return m.nowHp == m.maxHp; });
    };
    const GalaticaWarBaseInfoReply before = ask<GalaticaWarBaseInfoReply>(BaseInfo{});
    ASSERT_GT(before.players.size(), 2u);
    for (const Vey_Galactica_Player& flyer : before.players)
        EXPECT_TRUE(reportOf(flyer).empty()) << flyer.name;

    // The player flies to the big ship, boards it, and beats the enemy who has boarded after him.
    constexpr int8_t bigShip = 1;
    send(RecordMessage<galacticaRaid.move.id, RaidValue<int8_t>>{{bigShip}});
    for (int second = 0; second < 20; ++second) sandbox_.server().passTime(1), settle();
    ASSERT_EQ(ask<GalaticaMovInResult>(GalaticaMovIn{{bigShip}}).result, 1);
    GalaticaWarBaseInfoReply during;
    auto ship = during.ships.end();
    for (int second = 0; second < 30; ++second) {
        sandbox_.server().passTime(1);
        settle();
        during = ask<GalaticaWarBaseInfoReply>(BaseInfo{});
        ship = std::ranges::find(during.ships, bigShip, &Vey_GalacticaRes::resID);
        ASSERT_NE(ship, during.ships.end());
        if (!ship->attackers.empty()) break;
    }
    ASSERT_FALSE(ship->attackers.empty());
    const Vey_Galactica_Player& me = during.players.front();
    const auto enemy = std::ranges::find(during.players, ship->attackers.front().key(),
                                         [](const Vey_Galactica_Player& p) { return p.key(); });
    ASSERT_NE(enemy, during.players.end());
    const auto attack = ask<RecordMessage<galacticaRaid.attack.reply, RaidAttackReply>>(
        RecordMessage<galacticaRaid.attack.id, RaidAttackPlayer>{
            {{enemy->roleID, enemy->serverID}, bigShip}});
    ASSERT_TRUE(attack.fought());

    const std::vector<Vey_Carlos_Replay_Dtl> mine = reportOf(me), his = reportOf(*enemy);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine.front().attackName, me.name);
    EXPECT_EQ(mine.front().defName, enemy->name);
    EXPECT_TRUE(mine.front().isAttackWin);
    ASSERT_EQ(his.size(), 1u);
    EXPECT_EQ(his.front().replayUID, mine.front().replayUID);
    // The fight that he lost has left its marks on his team; the winner's is whole.
    EXPECT_FALSE(whole(detailOf(*enemy)));
    EXPECT_TRUE(whole(detailOf(me)));
    for (const Vey_Galactica_Player& flyer : during.players) {
        if (flyer.key() != me.key() && flyer.key() != enemy->key())
            EXPECT_TRUE(reportOf(flyer).empty()) << flyer.name;
    }

    const auto replay = ask<RecordMessage<galacticaRaid.replay.reply, CampRaidReplayReply>>(
        RecordMessage<galacticaRaid.replay.id, RaidValue<uint64_t>>{{mine.front().replayUID}});
    ASSERT_EQ(replay.result, 1);
    EXPECT_TRUE(replay.fight.won());
    EXPECT_EQ(at(replay.fight, -1), comparedTeam(static_cast<uint32_t>(enemy->roleID)));
    EXPECT_EQ(at(replay.fight, 1), at(attack.fight, 1));
    using Replay = RecordMessage<galacticaRaid.replay.id, RaidValue<uint64_t>>;
    const auto unknown = ask<RecordMessage<galacticaRaid.replay.reply, CampRaidReplayReply>>(
        Replay{{mine.front().replayUID + 1}});
    EXPECT_EQ(unknown.result, CampRaidReplayReply::gone);
}

TEST_F(FightTeams, EachRoundOfARaceFightIsFoughtByTheTeamsOfItsAttackerAndDefender) {
    connectAs(Profile::veteran);
    // Into the group stage, whose first group has played.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(sandbox_.push("race-next"));
    settle();
    const auto records = ask<RaceHistoryReply>(RaceHistory{.group = 1, .count = 20}).records;
    std::vector<Vey_RaceRoundRecord> rounds;
    for (const Vey_RaceRecord& record : records) resolvRaceRecord(record, rounds);
    ASSERT_FALSE(rounds.empty());
    for (const Vey_RaceRoundRecord& round : rounds) {
        const auto replay = ask<RaceReplayReply>(RaceReplay{round.recordUID});
        ASSERT_EQ(replay.result, 0);
        EXPECT_EQ(at(replay.fight, 1), comparedTeam(round.atkRoleId)) << round.atkName;
        EXPECT_EQ(at(replay.fight, -1), comparedTeam(round.defRoleId)) << round.defName;
        EXPECT_EQ(replay.fight.won(), round.isAtkWin) << round.atkName;
    }
}

// The player's own group is among them, where he fights with his own line-up.
TEST_F(FightTeams, EachFightOfTheFinalsGroupsIsFoughtByTheTeamsOfItsTwoPlayers) {
    sandbox::Player& player = connectAs(Profile::veteran);
    // The group stage is over.
    for (int phase = 0; phase < 2; ++phase) ASSERT_TRUE(sandbox_.push("finals-next"));
    settle();
    const auto reply = ask<AlienFinalsRecordsReply>(AlienFinalsRecords{.type = 1, .group = 3});
    bool ownFight = false;
    for (const p_alien_finals_round_record& round : reply.rounds) {
        for (const p_alien_finals_record& fight : round.fights) {
            const auto replay = ask<AlienFinalsFightReplayReply>(
                AlienFinalsFightReplay{static_cast<int64_t>(fight.replayUID)});
            EXPECT_EQ(at(replay.fight, 1), comparedTeam(fight.atkRoleID)) << fight.atkName;
            EXPECT_EQ(at(replay.fight, -1), comparedTeam(fight.defRoleID)) << fight.defName;
            EXPECT_EQ(replay.fight.won(), fight.isAtkWin) << fight.atkName;
            ownFight |= fight.atkRoleID == sandbox::asTownsperson(player).roleId;
        }
    }
    EXPECT_TRUE(ownFight);
}

}  // namespace
