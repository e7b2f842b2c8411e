// The double battle: a season of tiers, a sign-up that a match follows a few seconds later, the two
// ladders and the records of the player's matches, each of which can be watched again.
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/pvp/Party.h"
#include "sandbox/social/Friends.h"

namespace sandbox {
namespace {

constexpr int32_t maxTries = 10;
constexpr int32_t seasonSeconds = 7 * 24 * 3600;
constexpr float secondsToMatch = 3;
constexpr int32_t tierSpan = 500, levelSpan = 100;
constexpr uint64_t firstRecord = 7700001;
/// The pair that the player's pair meets.
constexpr size_t firstRival = 10;
/// Two of the player's friends have not played yet: they have a few points and no place on the ladder.
constexpr size_t firstNewcomer = 8, newcomers = 2;

struct DoubleBattleState {
    static constexpr auto name = "doublebattle";
    int32_t score = 0;
    int32_t tries = maxTries;
    int32_t nextBuyCost = 20;
    int32_t seasonEnd = 0;
    bool isSign = false;
    uint64_t nextRecord = firstRecord;
    /// The partner that the party had when it signed up.
    uint32_t mate = 0;
    std::vector<Vey_DoubleBattleMacthUnit> records;

    void start(Player& player);
    void fields(auto& io) { io(score, tries, nextBuyCost, seasonEnd, isSign, nextRecord, mate, records); }
};

DoubleBattleState& season(Player& player) {
    return player.state<DoubleBattleState>();
}

/// Tiers of five levels, each level a hundred points; the player has a tier once he has any score.
void placeOnLadder(Vey_DoubleBattleRole& role) {
    if (role.score <= 0) return;
    role.rankType = static_cast<int8_t>(std::min(7, role.score / tierSpan + 1));
    role.rankLevel = static_cast<int16_t>(5 - std::min(4, role.score % tierSpan / levelSpan));
}

Vey_DoubleBattleRole roleOf(const Townsperson& person, int32_t score, int16_t position) {
    Vey_DoubleBattleRole role{.roleID = static_cast<int32_t>(person.roleId),
                              .name = person.name,
                              .sex = static_cast<int8_t>(person.sex()),
                              .title = static_cast<int8_t>(person.title),
                              .head = static_cast<int32_t>(person.head),
                              .level = static_cast<int16_t>(person.level),
                              .serverID = person.server,
                              .score = score,
                              .rankNum = position};
    placeOnLadder(role);
    return role;
}

/// The player has a place once his score reaches a thousand.
int16_t placeOf(int32_t score) {
    return static_cast<int16_t>(score >= 1000 ? 48 : 0);
}

Vey_DoubleBattleRole selfRole(Player& player) {
    const Townsperson self = asTownsperson(player);
    const int32_t score = season(player).score;
    return roleOf(self, score, placeOf(score));
}

bool isNewcomer(size_t index) {
    return index >= firstNewcomer && index < firstNewcomer + newcomers;
}

/// The town holds the ladder in its order, but for the newcomers.
Vey_DoubleBattleRole townRole(size_t index) {
    const auto place = static_cast<int32_t>(index);
    if (isNewcomer(index)) return roleOf(townsperson(index), 50 + 30 * (place - int32_t{firstNewcomer}), 0);
    const int32_t position = place + 1 - (index > firstNewcomer ? int32_t{newcomers} : 0);
    return roleOf(townsperson(index), 3200 - 60 * place, static_cast<int16_t>(position));
}

/// The veteran has played this season: his points and place come from the matches that his records keep.
void DoubleBattleState::start(Player& player) {
    seasonEnd = static_cast<int32_t>(player.now()) + seasonSeconds;
    if (!player.isVeteran()) return;
    score = 1240;
    constexpr size_t partner = 0;
    constexpr uint32_t hoursAgo[] = {27, 5};
    for (const uint32_t hours : hoursAgo) {
        const std::vector<Vey_DoubleBattleRole> roles{roleOf(asTownsperson(player), score, placeOf(score)),
                                                      townRole(partner), townRole(firstRival),
                                                      townRole(firstRival + 1)};
        records.push_back({nextRecord++, roles, static_cast<uint32_t>(player.now()) - hours * 3600});
    }
}

/// Another trainer as he fights beside his partner: his team, and himself in the girl's or the boy's figure.
FightSide pairSide(Player& player, uint32_t roleID) {
    FightSide side = sideOfRole(player, roleID);
    const Townsperson* person = findTownsperson(roleID);
    constexpr uint64_t girl = 1, boy = 2, firstElement = 1001, elements = 4;
    side.trainer = (person && person->isMale ? boy : girl) << 32 | (firstElement + roleID % elements);
    return side;
}

/// A record's match as the player's pair fought it, his pair on the positive side. The roles are those
/// of the first pair and then those of the second.
sc_fight fightOf(Player& player, uint64_t record, const std::vector<Vey_DoubleBattleRole>& roles) {
    const bool win = record % 3 != 0;
    const auto self = static_cast<int32_t>(asTownsperson(player).roleId);
    const size_t own = roles.size() == 4 && roles[2].roleID == self ? 2 : 0, other = 2 - own;
    auto side = [&](size_t index) {
        if (index >= roles.size()) return FightSide{};
        const auto roleID = static_cast<uint32_t>(roles[index].roleID);
        return roleID == static_cast<uint32_t>(self) ? ownSide(player) : pairSide(player, roleID);
    };
    return makePairFight({side(own), side(own + 1)}, {side(other), side(other + 1)}, win,
                         static_cast<uint32_t>(record % 1000));
}

DoubleMatchFight::Role wireRole(const Vey_DoubleBattleRole& role) {
    return {static_cast<uint32_t>(role.roleID), role.name, static_cast<uint16_t>(role.level)};
}

/// The same fight told from the other side.
void turnRound(sc_fight& fight) {
    for (p_fighter& fighter : fight.fighters) fighter.position = static_cast<int8_t>(-fighter.position);
    for (p_action& action : fight.actions) {
        action.actor = static_cast<int8_t>(-action.actor);
        for (int8_t& target : action.targets) target = static_cast<int8_t>(-target);
    }
    fight.result = fight.won() ? 0 : 1;
}

/// The server fights the match by itself and tells both pairs. With `second`, the player's pair is the
/// second one of the record, and the fight is told from the first pair's side.
void fightMatch(Player& player, bool second) {
    DoubleBattleState& state = season(player);
    state.isSign = false;
    --state.tries;
    const uint64_t id = state.nextRecord++;
    const Townsperson* mate = findTownsperson(state.mate);
    const size_t partner = mate ? static_cast<size_t>(mate - townsfolk().data()) : 0;
    std::vector<Vey_DoubleBattleRole> roles{selfRole(player), townRole(partner), townRole(firstRival),
                                            townRole(firstRival + 1)};
    sc_fight fight = fightOf(player, id, roles);
    const int32_t change = fight.won() ? 18 : -12;
    state.score = std::max(0, state.score + change);
    roles.front() = selfRole(player);
    if (second) {
        std::rotate(roles.begin(), roles.begin() + 2, roles.end());
        turnRound(fight);
    }
    state.records.push_back({id, roles, player.now()});
    DoubleMatchFight push{.startEffects = {1, 2}, .fight = fight, .scoreChange = change};
    for (const Vey_DoubleBattleRole& role : roles) push.roles.push_back(wireRole(role));
    player.push(push);
}

DoubleMatchSignResult signUp(Player& player, const DoubleMatchSign&) {
    DoubleBattleState& state = season(player);
    const RankedParty party = rankedPartyOf(player);
    if (party.refusal != RankedParty::none) return {party.refusal};
    if (state.tries <= 0) return {4};
    if (state.isSign) return {DoubleMatchSignResult::alreadySignedUp};
    state.isSign = true;
    state.mate = party.mate;
    player.after(secondsToMatch, [](Player& later) {
        if (season(later).isSign) fightMatch(later, false);
    });
    return {DoubleMatchSignResult::signedUp};
}

DoubleMatchRoleInfoReply standing(Player& player, const DoubleMatchRoleInfo&) {
    const DoubleBattleState& state = season(player);
    const Vey_DoubleBattleRole self = selfRole(player);
    return {.result = 1,
            .rankType = self.rankType,
            .rankLevel = self.rankLevel,
            .score = self.score,
            .triesLeft = state.tries,
            .nextBuyCost = state.nextBuyCost,
            .seasonEnd = state.seasonEnd,
            .rankNum = self.rankNum,
            .maxTries = maxTries};
}

/// Friends come in no order, the newcomers among them; everyone on the ladder comes best first.
/// The friends' list holds those whom the player's friend list holds now; the client orders it.
DoubleMatchRankInfoReply ladder(Player& player, const DoubleMatchRankInfo& request) {
    constexpr size_t shown = 30;
    DoubleMatchRankInfoReply reply{.result = 1, .list = request.list};
    if (request.list == DoubleMatchList::friends) {
        for (size_t index = 0; index < townsfolk().size(); ++index) {
            if (findFriend(player, townsperson(index).roleId)) reply.roles.push_back(townRole(index));
        }
        return reply;
    }
    for (size_t index = 0; reply.roles.size() < shown; ++index) {
        if (!isNewcomer(index)) reply.roles.push_back(townRole(index));
    }
    return reply;
}

DoubleMatchRecordListReply records(Player& player, const DoubleMatchRecordList&) {
    const DoubleBattleState& state = season(player);
    if (state.records.empty()) return {2};
    return {1, state.records};
}

/// A replay that names no record (id 0) is the one of the player's last match.
DoubleMatchReplayResult replay(Player& player, const DoubleMatchReplay& request) {
    const DoubleBattleState& state = season(player);
    if (state.records.empty()) return {3};
    const uint64_t recordID = request.recordID == 0 ? state.records.back().recordID : request.recordID;
    const auto found = std::ranges::find(state.records, recordID, &Vey_DoubleBattleMacthUnit::recordID);
    if (found == state.records.end()) return {2};
    // Like the match, the replay is told from the record's first pair's side, whose names it shows first.
    sc_fight fight = fightOf(player, recordID, found->players);
    const auto self = static_cast<int32_t>(asTownsperson(player).roleId);
    if (found->players.size() == 4 && found->players[2].roleID == self) turnRound(fight);
    return {1, fight, {1, 2}};
}

}  // namespace

void serveDoubleBattle(Server& server) {
    server.answer(standing);
    server.answer(signUp);
    server.answer([](Player& player, const DoubleMatchCancel&) {
        return DoubleMatchCancelResult{std::exchange(season(player).isSign, false) ? uint8_t{1} : uint8_t{2}};
    });
    server.answer([](Player& player, const DoubleMatchTimesBuy&) {
        DoubleBattleState& state = season(player);
        if (!spend(player, Currency::diamonds, state.nextBuyCost)) return DoubleMatchTimesBuyResult{2};
        state.tries += 5;
        state.nextBuyCost += 10;
        return DoubleMatchTimesBuyResult{1, static_cast<uint16_t>(state.tries), state.nextBuyCost};
    });
    server.answer(ladder);
    server.answer(records);
    server.answer(replay);
    server.offerPush("double-match-as-second", [](Player& player) { fightMatch(player, true); });
}

}  // namespace sandbox
