#include <cstdlib>
#include <limits>
#include <random>

#include "Common/Lookup.h"
#include "Game/pvp/data/TeamPkMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint8_t freeDraws = 3;
constexpr int64_t drawPrice = 20;
constexpr int rankRows = 50;
constexpr uint64_t firstReplay = 880001;

/// The player's share of the match: his standing, both teams as indexes of the townsfolk (the player
/// himself is -1), and his records. Every fight of a record is kept as the seed that makes it again.
struct TeamPkState {
    static constexpr auto name = "teampk";
    bool closed = false;
    uint32_t rank = 0;
    uint32_t score = 0;
    uint8_t refreshSelf = freeDraws;
    uint8_t refreshOther = freeDraws;
    std::vector<int32_t> selfTeam;
    std::vector<int32_t> otherTeam;
    std::vector<Vey_3v3Record> records;
    /// The two teams of each of the player's fights, by replay from the first, and the player's own power
    /// in it, so that a replay ends as the fight did after his team has grown.
    std::vector<std::vector<int32_t>> selfTeams;
    std::vector<std::vector<int32_t>> otherTeams;
    std::vector<uint64_t> ownPowers;
    /// Opposing teams drawn so far, which chooses the next.
    uint32_t opponentDraws = 0;
    uint64_t nextReplay = firstReplay;
    /// When the present round closes, or the next opens: a time, not a span from each look.
    uint32_t turnAt = 0;

    void start(Player& player) {
        rank = player.isVeteran() ? 12 : 0;
        score = player.isVeteran() ? 1860 : 0;
        selfTeam = {-1, 14, 19};
        otherTeam = {13, 16, 21};
    }
    void fields(auto& io) {
        io(closed, rank, score, refreshSelf, refreshOther, selfTeam, otherTeam, records, nextReplay, turnAt);
        io(selfTeams, otherTeams, ownPowers, opponentDraws);
    }
};

TeamPkState& match(Player& player) {
    return player.state<TeamPkState>();
}

Townsperson personAt(Player& player, int32_t index) {
    return index < 0 ? asTownsperson(player) : townsperson(static_cast<size_t>(index));
}

Vey_3v3MatchMember memberOf(const Townsperson& person) {
    return {person.roleId, person.fightPower, person.isMale, person.title,
            person.head,   person.level,      person.name};
}

std::vector<Vey_3v3MatchMember> teamOf(Player& player, const std::vector<int32_t>& indexes) {
    std::vector<Vey_3v3MatchMember> team;
    for (const int32_t index : indexes) team.push_back(memberOf(personAt(player, index)));
    return team;
}

uint64_t powerOf(Player& player, const std::vector<int32_t>& indexes) {
    uint64_t total = 0;
    for (const int32_t index : indexes) total += personAt(player, index).fightPower;
    return total;
}

/// The player and two townsfolk near his strength, none of those in the other team.
std::vector<int32_t> drawOwnTeam(Player& player, const std::vector<int32_t>& avoid) {
    std::vector<int32_t> team{-1};
    while (team.size() < 3) {
        const int32_t index = player.random(8, 30);
        if (std::ranges::find(team, index) == team.end() && std::ranges::find(avoid, index) == avoid.end())
            team.push_back(index);
    }
    return team;
}

/// Three of the town whose powers together come near a strength within a sixth of the player's team,
/// either way: about half of them are the stronger team, and win. Each draw takes the next of one fixed
/// sequence, so that the teams a player meets do not hang on what else the server has diced.
std::vector<int32_t> drawOpponents(Player& player, const std::vector<int32_t>& avoid) {
    TeamPkState& state = match(player);
    std::minstd_rand dice(++state.opponentDraws);
    const auto own = static_cast<int64_t>(powerOf(player, avoid));
    const int64_t target = own * (2500 + static_cast<int64_t>(dice() % 1001)) / 3000;
    const auto town = static_cast<uint32_t>(townsfolk().size());
    std::vector<int32_t> best;
    int64_t bestGap = std::numeric_limits<int64_t>::max();
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::vector<int32_t> team;
        while (team.size() < 3) {
            const auto index = static_cast<int32_t>(dice() % town);
            if (std::ranges::find(team, index) == team.end() &&
                std::ranges::find(avoid, index) == avoid.end())
                team.push_back(index);
        }
        const int64_t gap = std::abs(static_cast<int64_t>(powerOf(player, team)) - target);
        if (gap < bestGap) {
            bestGap = gap;
            best = std::move(team);
        }
    }
    return best;
}

FightSide sideOfPerson(Player& player, int32_t index) {
    if (index < 0) return ownSide(player);
    return sideOf(townsperson(static_cast<size_t>(index)).team);
}

/// The duels of a match, the winner of one staying on for the next, as the fallen marks show them.
struct Match {
    std::vector<sc_fight> fights;
    std::vector<Vey_3v3MatchMember2> selfSide, otherSide;
    bool won = false;
};

/// Each duel goes to the one with more strength left, and the winner goes on with what the loser's power
/// took from his, so that the stronger team wins the match (the player's side on a tie). The player
/// fights with the power he had then.
Match playMatch(Player& player, const std::vector<int32_t>& own, const std::vector<int32_t>& other,
                uint64_t ownPower, uint32_t seed) {
    Match match;
    for (const int32_t index : own) {
        Vey_3v3MatchMember member = memberOf(personAt(player, index));
        if (index < 0) member.fightPower = ownPower;
        match.selfSide.push_back({member, false});
    }
    for (const int32_t index : other) match.otherSide.push_back({memberOf(personAt(player, index)), false});
    size_t ours = 0, theirs = 0;
    uint64_t oursLeft = match.selfSide.empty() ? 0 : match.selfSide.front().fightPower;
    uint64_t theirsLeft = match.otherSide.empty() ? 0 : match.otherSide.front().fightPower;
    while (ours < own.size() && theirs < other.size()) {
        const bool win = oursLeft >= theirsLeft;
        match.fights.push_back(makeFight(sideOfPerson(player, own[ours]), sideOfPerson(player, other[theirs]),
                                         win, seed + static_cast<uint32_t>(match.fights.size())));
        if (win) {
            oursLeft -= theirsLeft;
            match.otherSide[theirs++].isDead = true;
            if (theirs < other.size()) theirsLeft = match.otherSide[theirs].fightPower;
        } else {
            theirsLeft -= oursLeft;
            match.selfSide[ours++].isDead = true;
            if (ours < own.size()) oursLeft = match.selfSide[ours].fightPower;
        }
    }
    match.won = theirs == other.size();
    return match;
}

uint32_t seedOf(uint64_t replay) {
    return static_cast<uint32_t>(replay % 1000);
}

std::vector<std::string> namesOf(const std::vector<Vey_3v3MatchMember2>& side) {
    std::vector<std::string> names;
    for (const Vey_3v3MatchMember& member : side) names.push_back(member.roleName);
    return names;
}

/// The round's end, or the next one's start, fixed the first time that someone asks for it.
uint32_t turnTime(Player& player, uint32_t span) {
    TeamPkState& state = match(player);
    if (state.turnAt <= player.now()) state.turnAt = static_cast<uint32_t>(player.now() + span);
    return state.turnAt;
}

TeamPkOpen openStanding(Player& player) {
    TeamPkState& state = match(player);
    return {.fightPower = asTownsperson(player).fightPower,
            .rank = state.rank,
            .score = state.score,
            .refreshSelf = state.refreshSelf,
            .refreshOther = state.refreshOther,
            .selfTeam = teamOf(player, state.selfTeam),
            .otherTeam = teamOf(player, state.otherTeam),
            .closeTime = turnTime(player, 2 * secondsPerHour)};
}

/// While the match rests, the last round's three best, whom the closed window shows.
void standing(Player& player, const TeamPkInfo&) {
    TeamPkState& state = match(player);
    if (!state.closed) return player.push(openStanding(player));
    player.push(TeamPkClose{.fightPower = asTownsperson(player).fightPower,
                            .score = state.score,
                            .rank = state.rank,
                            .nextOpenTime = turnTime(player, secondsPerHour + 754),
                            .featured = teamOf(player, {0, 1, 2})});
}

TeamPkRefreshResult redraw(Player& player, const TeamPkRefresh& request) {
    TeamPkState& state = match(player);
    if (state.closed) return {request.side, 2};
    const bool self = request.side == TeamPkSide::self;
    uint8_t& free = self ? state.refreshSelf : state.refreshOther;
    if (free > 0) {
        --free;
    } else if (!spend(player, Currency::diamonds, drawPrice)) {
        return {request.side, 1};
    }
    std::vector<int32_t>& team = self ? state.selfTeam : state.otherTeam;
    team = self ? drawOwnTeam(player, state.otherTeam) : drawOpponents(player, state.selfTeam);
    return {request.side, 0, teamOf(player, team)};
}

void fight(Player& player, const TeamPkFight&) {
    TeamPkState& state = match(player);
    if (state.closed) return player.push(TeamPkFightError{4});
    if (!spendTries(player, kBuyTimesType::teamPk)) return player.push(TeamPkFightError{3});
    const uint64_t replay = state.nextReplay++;
    state.selfTeams.push_back(state.selfTeam);
    state.otherTeams.push_back(state.otherTeam);
    const uint64_t ownPower = asTownsperson(player).fightPower;
    state.ownPowers.push_back(ownPower);
    const Match played = playMatch(player, state.selfTeam, state.otherTeam, ownPower, seedOf(replay));
    TeamPkFightResult reply{
        .selfSide = played.selfSide, .otherSide = played.otherSide, .fights = played.fights};
    Vey_3v3GainResult& gain = reply.gain;
    gain.isWin = played.won;
    gain.addCoin = played.won ? 30000 : 10000;
    gain.addExp = played.won ? 1200 : 400;
    gain.addScore = played.won ? 24 : 6;
    // What the result shows is what the player gets.
    sandbox::gain(player, Currency::coins, gain.addCoin);
    gainExperience(player, gain.addExp);
    gain.oldRank = state.rank;
    gain.newRank = played.won && state.rank > 1 ? state.rank - 1 : state.rank;
    state.rank = gain.newRank;
    state.score += gain.addScore;
    gain.refreshSelf = state.refreshSelf = freeDraws;
    gain.refreshOther = state.refreshOther = freeDraws;
    state.otherTeam = drawOpponents(player, state.selfTeam);
    reply.newSelfTeam = teamOf(player, state.selfTeam);
    reply.newOtherTeam = teamOf(player, state.otherTeam);
    state.records.push_back({player.now(),
                             played.won,
                             gain.addExp,
                             gain.addCoin,
                             gain.addScore,
                             namesOf(played.selfSide),
                             namesOf(played.otherSide),
                             {replay}});
    player.push(reply);
}

TeamPkMoveResult move(Player& player, const TeamPkMove& request) {
    std::vector<int32_t>& team = match(player).selfTeam;
    int32_t* from = elementAt(team, request.from - 1);
    int32_t* to = elementAt(team, request.to - 1);
    if (!from || !to || from == to) return {1};
    std::swap(*from, *to);
    return {0};
}

/// The best come last on the wire; the player stands at his own rank with the score that his header
/// shows, and the others' scores fall away from his, so that the ladder stays in order as he plays.
TeamPkRankReply ladderOf(Player& player, const TeamPkState& state) {
    constexpr int64_t scoreStep = 37, topScore = 4000;
    TeamPkRankReply reply{state.rank};
    const bool ranked = state.rank >= 1 && state.rank <= rankRows;
    for (int rank = rankRows; rank >= 1; --rank) {
        const bool own = static_cast<uint32_t>(rank) == state.rank;
        const Townsperson person = own ? asTownsperson(player) : townsperson(static_cast<size_t>(rank - 1));
        const int64_t score = ranked ? int64_t{state.score} + (int64_t{state.rank} - rank) * scoreStep
                                     : topScore - rank * scoreStep;
        reply.rows.push_back({memberOf(person), static_cast<uint32_t>(std::max<int64_t>(score, 0)),
                              static_cast<uint32_t>(rank)});
    }
    return reply;
}

TeamPkRankReply ranking(Player& player, const TeamPkRank&) {
    return ladderOf(player, match(player));
}

/// The highlights of the round: who carried whom, and the teams that fought, the god's first.
struct Highlight {
    bool won = false;
    uint32_t ago = 0;
    size_t winner = 0;
    size_t god = 0;
    std::vector<int32_t> winners;
    std::vector<int32_t> losers;
};

const std::vector<Highlight>& roundHighlights() {
    static const std::vector<Highlight> all = {
        {true, 3 * secondsPerDay + 1, 2, 2, {2, 24, 25}, {26, 27, 28}},
        {true, secondsPerDay, 5, 3, {3, 5, 29}, {30, 31, 32}},
        {false, 600, 9, 1, {1, 33, 34}, {9, 35, 36}},
    };
    return all;
}

TeamPkRecordReply highlights(Player& player, const TeamPkRecord&) {
    TeamPkRecordReply reply;
    const auto& all = roundHighlights();
    for (size_t index = 0; index < all.size(); ++index) {
        const Highlight& one = all[index];
        reply.records.push_back({one.won,
                                 player.now() - one.ago,
                                 townsperson(one.winner).name,
                                 townsperson(one.god).name,
                                 {firstReplay - all.size() + index}});
    }
    return reply;
}

/// A highlight's match as its record tells it: the god, first of his team, beats the three others alone
/// and his team-mates never fight.
Match carry(Player& player, const std::vector<int32_t>& godTeam, const std::vector<int32_t>& other,
            uint32_t seed) {
    Match match;
    for (const int32_t index : godTeam) match.selfSide.push_back({memberOf(personAt(player, index)), false});
    for (const int32_t index : other) match.otherSide.push_back({memberOf(personAt(player, index)), false});
    for (size_t theirs = 0; theirs < other.size(); ++theirs) {
        match.fights.push_back(makeFight(sideOfPerson(player, godTeam.front()),
                                         sideOfPerson(player, other[theirs]), true,
                                         seed + static_cast<uint32_t>(theirs)));
        match.otherSide[theirs].isDead = true;
    }
    match.won = true;
    return match;
}

/// Any replay id of the sandbox's making can be played again, with the teams that fought it; others are gone.
TeamPkFightReplayResult replay(Player& player, const std::vector<uint64_t>& ids) {
    const TeamPkState& state = match(player);
    const auto& all = roundHighlights();
    if (ids.empty() || ids.front() < firstReplay - all.size() || ids.front() >= state.nextReplay) return {2};
    const uint64_t id = ids.front();
    std::vector<int32_t> own{-1, 14, 19}, other{13, 16, 21};
    uint64_t ownPower = asTownsperson(player).fightPower;
    if (id < firstReplay) {
        const Highlight& one = all[id - (firstReplay - all.size())];
        const Match carried = carry(player, one.winners, one.losers, seedOf(id));
        return {1, carried.fights, carried.selfSide, carried.otherSide};
    }
    if (const size_t fought = id - firstReplay; fought < state.selfTeams.size()) {
        own = state.selfTeams[fought];
        other = state.otherTeams[fought];
        if (fought < state.ownPowers.size()) ownPower = state.ownPowers[fought];
    }
    const Match played = playMatch(player, own, other, ownPower, seedOf(id));
    return {1, played.fights, played.selfSide, played.otherSide};
}

}  // namespace

void serveTeamPk(Server& server) {
    server.answer([](Player& player, const TeamPkNewStatus&) {
        return TeamPkNewStatusReply{.isOpen = !match(player).closed};
    });
    server.answer(TeamPkInfo::id, TeamPkOpen::id, standing);
    // Refused, the standing says only that the match is not open, and a fight says why it did not start.
    server.refuseWith(
        [](Player&, const TeamPkInfo&, int code) { return TeamPkNotOpen{static_cast<uint16_t>(code)}; });
    server.refuseWith(
        [](Player&, const TeamPkFight&, int code) { return TeamPkFightError{static_cast<uint8_t>(code)}; });
    server.answer(redraw);
    server.answer(TeamPkFight::id, TeamPkFightResult::id, fight);
    server.answer(move);
    server.answer(ranking);
    server.answer(highlights);
    server.answer(
        [](Player& player, const TeamPkSelfRecord&) { return TeamPkSelfRecordReply{match(player).records}; });
    server.answer(
        [](Player& player, const TeamPkFightReplay& request) { return replay(player, request.replayIDs); });
    server.answer(
        TeamPkFightReplay::selfId, TeamPkFightReplayResult::selfId,
        [](Player& player, const TeamPkFightReplay& request) { return replay(player, request.replayIDs); });
    for (const bool closed : {true, false}) {
        server.offerPush(closed ? "3v3-closes" : "3v3-opens", [closed](Player& player) {
            match(player).closed = closed;
            match(player).turnAt = 0;
            player.push(TeamPkNewStatusReply{!closed});
        });
    }
}

}  // namespace sandbox
