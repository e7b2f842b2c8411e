// The raids tell the story of the other lists: a Karos room holds the two camps of ten that its rule
// names, and every player, the player himself among them, is on the server that he plays on elsewhere.
#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/MatchMessages.h"
#include "Game/raids/data/TwinsMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using RaidStory = SandboxAskTest;

/// The server that a player of the town or the player himself plays on.
int32_t homeOf(sandbox::Player& player, uint32_t roleID) {
    if (roleID == sandbox::trainer(player).uid) return sandbox::asTownsperson(player).server;
    const sandbox::Townsperson* person = sandbox::findTownsperson(roleID);
    return person ? person->server : -1;
}

TEST_F(RaidStory, AKarosRoomSeatsTenInEachCamp) {
    connectAs(Profile::veteran);
    MatchRoom room;
    listen<MatchRoomInit>([&](const MatchRoomInit& init) { room = init; });
    send(RecordMessage<karosRaid.sign.id, RaidNoFields>{});
    settle();
    sandbox_.server().passTime(4);
    settle();
    std::map<int8_t, int> camps;
    for (const Vey_MatchGroupMemberData& member : room.members) ++camps[member.campID];
    EXPECT_EQ(camps, (std::map<int8_t, int>{{1, 10}, {2, 10}}));
}

/// A war that a room gathered is fought by the room's members, each in the camp that the room gave him.
class RaidRoomStory : public SandboxAskTest {
protected:
    template <typename WarReply, typename Sign>
    void expectTheRoomAtWar(Sign sign) {
        connectAs(Profile::veteran);
        MatchRoom room;
        std::optional<WarReply> war;
        listen<MatchRoomInit>([&](const MatchRoomInit& init) { room = init; });
        listen<WarReply>([&](const WarReply& reply) { war = reply; });
        send(sign);
        settle();
        sandbox_.server().passTime(4);
        settle();
        ASSERT_NE(room.roomID, 0u);
        send(MatchRoomReady{{room.roomID}});
        settle();
        sandbox_.server().passTime(10);
        settle();
        ASSERT_TRUE(war);
        std::map<uint32_t, int> inRoom, atWar;
        for (const Vey_MatchGroupMemberData& member : room.members) inRoom[member.roleID] = member.campID;
        for (const auto& flyer : war->players) {
            // A raid without camps puts everyone in camp 0.
            if constexpr (requires { flyer.type; })
                atWar[static_cast<uint32_t>(flyer.roleID)] = flyer.type;
            else
                atWar[static_cast<uint32_t>(flyer.roleID)] = 0;
        }
        EXPECT_EQ(atWar, inRoom);
    }
};

TEST_F(RaidRoomStory, KarosWarIsFoughtByThoseWhomTheRoomGathered) {
    expectTheRoomAtWar<CarlosWarBaseInfoReply>(RecordMessage<karosRaid.sign.id, RaidNoFields>{});
}

TEST_F(RaidRoomStory, GalacticaWarIsFoughtByThoseWhomTheRoomGathered) {
    expectTheRoomAtWar<GalaticaWarBaseInfoReply>(RecordMessage<galacticaRaid.sign.id, RaidNoFields>{});
}

TEST_F(RaidRoomStory, TwinsWarIsFoughtByThoseWhomTheRoomGathered) {
    expectTheRoomAtWar<TwinsWarBaseInfoReply>(RecordMessage<twinsRaid.sign.id, RaidValue<uint8_t>>{{1}});
}

TEST_F(RaidStory, TheGalacticaStatisticsBeginAtNothing) {
    connectAs(Profile::veteran);
    ASSERT_TRUE(sandbox_.push("galactica-war"));
    settle();
    const auto ranks =
        ask<GalaticaGetRankReply>(RecordMessage<galacticaRaid.getRank.id, RaidNoFields>{}).ranks;
    ASSERT_FALSE(ranks.empty());
    for (const Vey_Galactica_Rank_Dtl& row : ranks) {
        EXPECT_EQ(row.score, 0) << row.name;
        EXPECT_EQ(row.kill, 0) << row.name;
    }
}

TEST_F(RaidStory, TheRaidRankingsShowEachPlayerOnHisOwnServer) {
    sandbox::Player& player = connectAs(Profile::veteran);
    const auto karos = ask<CarlosRankListReply>(CarlosRankList{{KarosSeason::current}});
    ASSERT_FALSE(karos.ranks.empty());
    for (const Vey_Carlos_RankData& row : karos.ranks)
        EXPECT_EQ(row.serverID, homeOf(player, row.roleID)) << row.name;
    EXPECT_EQ(karos.own.serverID, sandbox::newestServer);

    const auto twins = ask<TwinsInfoReply>(RecordMessage<twinsRaid.info.id, RaidNoFields>{});
    ASSERT_FALSE(twins.ranks.empty());
    for (const Vey_Twins_Rank_Del& row : twins.ranks)
        EXPECT_EQ(row.serverID, homeOf(player, static_cast<uint32_t>(row.roleID))) << row.name;
}

TEST_F(RaidStory, AKarosWarEndsWhenACampHasDrawnTheGasThatWins) {
    connectAs(Profile::veteran);
    std::map<int8_t, Vey_Carlos_Mine> mines;
    bool ended = false;
    listen<CarlosUpdate>([&](const CarlosUpdate& update) {
        EXPECT_FALSE(ended) << "a mine changed after the war's end";
        for (const Vey_Carlos_Mine& mine : update.mines) mines[mine.targID] = mine;
    });
    listen<CarlosWarEnd>([&](const CarlosWarEnd&) { ended = true; });
    ASSERT_TRUE(sandbox_.push("karos-war"));
    settle();
    // Well inside the war's half hour.
    for (int second = 0; second < 900 && !ended; second += 6) {
        sandbox_.server().passTime(6);
        settle();
    }
    ASSERT_TRUE(ended);
    int32_t attackers = 0, defenders = 0;
    for (const auto& [id, mine] : mines) {
        attackers += mine.aGas;
        defenders += mine.dGas;
    }
    // The winners' gas stops at the amount that wins, as the map's counters show it.
    EXPECT_EQ(std::max(attackers, defenders), 5000);
}

TEST_F(RaidStory, NobodyTakesOffOrDrawsGasWhileAKarosWarIsPrepared) {
    connectAs(Profile::veteran);
    int flights = 0;
    int32_t gas = 0;
    listen<CarlosWarUpdate>([&](const CarlosWarUpdate& update) { flights += int(update.players.size()); });
    listen<CarlosUpdate>([&](const CarlosUpdate& update) {
        for (const Vey_Carlos_Mine& mine : update.mines) gas += mine.aGas + mine.dGas;
    });
    // Its twelve seconds of preparation, as the map counts them down.
    ASSERT_TRUE(sandbox_.push("karos-war-turned"));
    settle();
    for (int second = 0; second < 12; ++second) {
        sandbox_.server().passTime(1);
        settle();
    }
    EXPECT_EQ(flights, 0);
    EXPECT_EQ(gas, 0);
    for (int second = 0; second < 12; ++second) {
        sandbox_.server().passTime(1);
        settle();
    }
    EXPECT_GT(flights, 0);
    EXPECT_GT(gas, 0);
}

TEST_F(RaidStory, TheKarosStatisticsScoreTheMinesThatTheOthersTakeAsThePlayersClaims) {
    sandbox::Player& player = connectAs(Profile::veteran);
    ASSERT_TRUE(sandbox_.push("karos-war"));
    settle();
    for (int second = 0; second < 240; second += 6) sandbox_.server().passTime(6);
    settle();
    const auto ranks = ask<CarlosGetRankReply>(RecordMessage<karosRaid.getRank.id, RaidNoFields>{}).ranks;
    // Points for gas and fights alone would be a tenth of the gas and ten a fight.
    const auto tookAMine = [&](const Vey_Carlos_Rank_Dtl& row) {
        return static_cast<uint32_t>(row.roleID) != sandbox::trainer(player).uid &&
               row.score > row.get / 10 + 10 * row.kill;
    };
    EXPECT_TRUE(std::ranges::any_of(ranks, tookAMine));
}

TEST_F(RaidStory, AKarosCampsPlayersTogetherHoldNoMoreGasThanTheCamp) {
    connectAs(Profile::veteran);
    ASSERT_TRUE(sandbox_.push("karos-war"));
    settle();
    for (int second = 0; second < 240; second += 6) sandbox_.server().passTime(6);
    settle();
    const auto war = ask<CarlosWarBaseInfoReply>(RecordMessage<karosRaid.warBaseInfo.id, RaidNoFields>{});
    const auto ranks = ask<CarlosGetRankReply>(RecordMessage<karosRaid.getRank.id, RaidNoFields>{}).ranks;
    std::map<int8_t, int> camps, players;
    for (const Vey_Carlos_Mine& mine : war.mines) {
        camps[RaidCamp::attackers] += mine.aGas;
        camps[RaidCamp::defenders] += mine.dGas;
    }
    for (const Vey_Carlos_Rank_Dtl& row : ranks) {
        const auto flyer = std::ranges::find(war.players, row.roleID, &Vey_Carlos_Player::roleID);
        ASSERT_NE(flyer, war.players.end()) << row.name;
        players[flyer->type] += row.get;
    }
    for (const int8_t camp : {RaidCamp::attackers, RaidCamp::defenders}) {
        EXPECT_GT(players[camp], 0);
        EXPECT_LE(players[camp], camps[camp]);
    }
}

TEST_F(RaidStory, TheKarosRankingShowsTheAircraftThatThePlayerHasRaised) {
    connectAs(Profile::veteran);
    send(CarlosPlaneUplevel{});
    settle();
    const auto info = ask<RecordMessage<karosRaid.info.reply, CampRaidInfoReply>>(
        RecordMessage<karosRaid.info.id, RaidNoFields>{});
    const auto ranks = ask<CarlosRankListReply>(CarlosRankList{{KarosSeason::current}});
    EXPECT_EQ(ranks.own.planeType, info.planeLevel);
    const auto own = std::ranges::find(ranks.ranks, ranks.own.roleID, &Vey_Carlos_RankData::roleID);
    ASSERT_NE(own, ranks.ranks.end());
    EXPECT_EQ(own->planeType, info.planeLevel);
}

TEST_F(RaidStory, AKarosReportShowsATeamHurtOnlyByTheFightsThatItsPlayerLost) {
    connectAs(Profile::veteran);
    std::optional<CarlosWarBaseInfoReply> war;
    listen<CarlosWarBaseInfoReply>([&](const CarlosWarBaseInfoReply& reply) { war = reply; });
    ASSERT_TRUE(sandbox_.push("karos-war"));
    settle();
    ASSERT_TRUE(war);
    int whole = 0, hurt = 0;
    for (const Vey_Carlos_Player& flyer : war->players) {
        const auto report = ask<RecordMessage<karosRaid.roleDetail.reply, CampRaidRoleDetailReply>>(
            RecordMessage<karosRaid.roleDetail.id, RaidRoleDetail>{{flyer.roleID, flyer.serverID}});
        const bool lost = std::ranges::any_of(report.fights, [&](const Vey_Carlos_Replay_Dtl& fight) {
            return (fight.attackName == flyer.name) != fight.isAttackWin;
        });
        const bool full = std::ranges::all_of(report.monsters,
                                              [](const Vey_Carlos_Fairy& m) { return m.nowHp == m.maxHp; });
        EXPECT_NE(lost, full) << flyer.name;
        ++(full ? whole : hurt);
    }
    // The war begins with two fights from before: one of each side lost.
    EXPECT_GT(whole, 0);
    EXPECT_GT(hurt, 0);
}

TEST_F(RaidStory, ThePlayersRoleIdNamesTheServerHePlaysOn) {
    // As the cross-server lists read it: the millions are one more than the server shown.
    sandbox::Player& veteran = connectAs(Profile::veteran);
    EXPECT_EQ(sandbox::trainer(veteran).uid / 1'000'000 - 1, static_cast<uint32_t>(sandbox::newestServer));
}

}  // namespace

/// An attack that comes too late is refused as a server refuses it: with result 3 (the target has left)
/// while the war goes on and the two are not in one place, and with result 0, which names no reason, once
/// the war is over. Result 4, which the war's end used to give, tells the player he is being reborn.
class LateAttack : public SandboxAskTest {
protected:
    template <class BaseInfo, MessageId attackID, MessageId replyID>
    void expectRefused(std::string_view war, std::string_view end) {
        connectAs(Profile::veteran);
        ASSERT_TRUE(sandbox_.push(war));
        settle();
        const BaseInfo before = ask<BaseInfo>(RecordMessage<BaseInfo::id - 1, RaidNoFields>{});
        ASSERT_GT(before.players.size(), 1u);
        const auto& enemy = before.players.back();
        const RecordMessage<attackID, RaidAttackPlayer> attack{{{enemy.roleID, enemy.serverID}, 1}};
        using Reply = RecordMessage<replyID, RaidAttackReply>;
        EXPECT_EQ(ask<Reply>(attack).result, 3);
        ASSERT_TRUE(sandbox_.push(end));
        settle();
        EXPECT_EQ(ask<Reply>(attack).result, 0);
    }
};

TEST_F(LateAttack, KarosRefusesALateAttackForTheReasonThatHolds) {
    expectRefused<CarlosWarBaseInfoReply, karosRaid.attack.id, karosRaid.attack.reply>("karos-war",
                                                                                       "karos-war-end");
}

TEST_F(LateAttack, GalacticaRefusesALateAttackForTheReasonThatHolds) {
    expectRefused<GalaticaWarBaseInfoReply, galacticaRaid.attack.id, galacticaRaid.attack.reply>(
        "galactica-war", "galactica-war-end");
}

// A player whom no war has placed, as after a lost answer or a stale map, is refused, not looked for.
TEST_F(RaidStory, AKarosWarRefusesThePlayerWhomItHasNotPlaced) {
    connectAs(Profile::veteran);
    const auto attack = ask<RecordMessage<karosRaid.attack.reply, RaidAttackReply>>(
        RecordMessage<karosRaid.attack.id, RaidAttackPlayer>{{.target = {7, 1}, .pointID = 3}});
    EXPECT_FALSE(attack.fought());
    const auto claim = ask<CarlosOwnMineResult>(CarlosOwnMine{{3}});
    EXPECT_EQ(claim.result, 5) << "not in the mine";
    const auto reborn = ask<RecordMessage<karosRaid.reborn.reply, RaidResult>>(
        RecordMessage<karosRaid.reborn.id, RaidNoFields>{});
    EXPECT_EQ(reborn.result, 2);
    const auto move = ask<RecordMessage<karosRaid.move.reply, RaidResult>>(
        RecordMessage<karosRaid.move.id, RaidValue<int8_t>>{{3}});
    EXPECT_EQ(move.result, 2);
}

// A Twins war can be won: the others wear down the guardians they sit in, the two big ones come out
// invincible once the four have fallen and can be fought ten seconds later, and their fall ends the war
// with a box, where no boss ever fell but by the player's hand and the big ones never came. The map hears
// of each of the others' blows, so that its bars go down with the bosses' own windows. The others are slow
// enough that a player who sets out for a guardian as the war begins, flies there and fights a few times by
// hand still finds it standing, where the first fell in under three minutes; and the war still ends within
// twenty minutes.
TEST_F(RaidStory, ATwinsWarIsWonOnceBothBigBossesHaveFallen) {
    connectAs(Profile::veteran);
    std::set<std::pair<int8_t, TwinsBossState>> seen;
    std::map<int8_t, std::set<int64_t>> bloodSeen;
    std::optional<TwinsWarEnd> end;
    int second = 0;
    std::optional<int> firstFall;
    listen<TwinsUpdate>([&](const TwinsUpdate& update) {
        for (const Vey_Twins_Mine_s& boss : update.bosses) {
            seen.insert({boss.mineID, boss.state});
            bloodSeen[boss.mineID].insert(boss.nowBlood);
            if (boss.state == TwinsBossState::destroyed && !firstFall) firstFall = second;
        }
    });
    listen<TwinsWarEnd>([&](const TwinsWarEnd& pushed) { end = pushed; });
    ASSERT_TRUE(sandbox_.push("twins-war"));
    settle();
    for (; second < 1800 && !end; second += 1) {
        sandbox_.server().passTime(1);
        settle();
    }
    ASSERT_TRUE(end);
    ASSERT_TRUE(firstFall);
    EXPECT_GE(*firstFall, 240) << "the first guardian fell too soon";
    EXPECT_LE(second, 1200) << "the war dragged on";
    EXPECT_EQ(end->result, TwinsWarEnd::victory);
    EXPECT_FALSE(end->ranks.empty());
    for (const int8_t big : {5, 6}) {
        EXPECT_TRUE(seen.contains({big, TwinsBossState::invincible})) << int(big);
        EXPECT_TRUE(seen.contains({big, TwinsBossState::alive})) << int(big);
    }
    for (int8_t id = 1; id <= 6; ++id) EXPECT_TRUE(seen.contains({id, TwinsBossState::destroyed})) << int(id);
    // The guardians fall by the others' blows alone, sixty at a time.
    for (int8_t id = 1; id <= 4; ++id)
        for (int64_t blood = 60; blood < 3000; blood += 60)
            EXPECT_TRUE(bloodSeen[id].contains(blood)) << int(id) << " at " << blood;
}
