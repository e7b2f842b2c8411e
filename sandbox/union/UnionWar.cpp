/*
 * Runs a union's war against one fixed rival union, from sign-up through the attacks to the
 * result. All of it lives in WarState, which is reached through warOf so that a change of union
 * starts a new war. Signing up stores the chosen role ids; drawUp turns them into two sides of
 * fighters, and attack works on these, adding a record for each fight and moving stars shortly
 * after. endWar compares the two sides' stars and books score and rank one time. The phases come
 * from the calendar's times, which the offered pushes can bring forward.
 */
#include "Game/ui/data/ServerZone.h"
#include "Game/union/data/UnionWarMessages.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/login/LoginServer.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

/// From the player's first visit: the sign-up closes in two minutes, the matching a minute later, and the
/// battle lasts half an hour.
constexpr uint32_t signUpLeft = 120;
// Together with signUpLeft, these lengths are added up in WarState::start, so changing one shifts
// all the later phases.
constexpr uint32_t matchingSeconds = 60;
constexpr uint32_t battleSeconds = 1800;
constexpr uint32_t resultSeconds = 600;
// An exact number: signing up or choosing with more or fewer is refused.
constexpr uint16_t fightersNeeded = 5;
constexpr uint8_t attacksEach = 3;
// The stars a fighter can still lose; they are carried in defineTimes.
constexpr uint8_t starsEach = 5;
constexpr uint32_t enemyServer = rivalUnionServer;
constexpr uint32_t enemyUnion = 901;
/// Another server's union, with fighters of its own.
constexpr std::string_view enemyName = rivalUnionName;

// Three refusals share the value 3 without clashing, because each answers a different request:
// notSigned that for the sides, tooFew the sign-up, noAttacks an attack.
enum Refusal : uint8_t { notSigned = 3, tooFew = 3, noAttacks = 3, notFound = 4 };
/// What a war won, drawn or lost adds to the union's score.
constexpr int16_t winScore = 20, drawScore = 10, loseScore = 5;

/// A record that may be missing, kept among others as a list of none or one: the wire's optional is only
/// for the last fields, and one that is missing in the middle read the next fields into itself, so that the
/// war came back from a restart as a new sign-up.
template <class T>
void keptOptional(auto& io, std::optional<T>& value) {
    // A missing value is passed as an empty list and a present one as a list of one, so the fields
    // after it keep their place either way.
    std::vector<T> kept;
    if (value) kept.push_back(*value);
    io(kept);
    // Decided at compile time from the type of io: when writing, the value is left as it is, and
    // when reading, the list is turned back into it.
    if constexpr (std::remove_reference_t<decltype(io)>::reading)
        value = kept.empty() ? std::nullopt : std::optional<T>(std::move(kept.front()));
}

// What the player's union has done in this war. It fills up in order: chosen at the sign-up, own
// and enemy when the sides are drawn up, records with each attack, and outcome at the end.
struct WarState {
    static constexpr auto name = "unionwar";
    /// The union whose war this is; the calendar is every union's.
    uint32_t familyID = 0;
    UnionWarCalendar calendar;
    bool isSign = false;
    // Role ids of the members who are to fight. They matter until the sides are drawn up; later
    // changes don't reach the fighters.
    std::vector<uint32_t> chosen;
    // Set together with enemy by drawUp and empty before that. The fighters in it carry the
    // attacks and stars they have left.
    std::optional<Zan_FightUnionData> own;
    std::optional<Zan_FightUnionData> enemy;
    // In the order fought. Its size decides whether the next attack wins and which recordUID it
    // gets, so records may be added but not removed.
    std::vector<Zan_UnionFighteRecord> records;
    /// Once the battle is over: how it ended, already booked to the union's score and rank.
    std::optional<UnionWarOutcome> outcome;
    // Stays 0 until endWar sets it.
    int16_t scoreChange = 0;

    void start(Player& player) {
        familyID = ownUnion(player).familyID;
        const uint32_t now = player.now();
        // Five moments in rising order. With now at 10000, the sign-up opened at 6400 and closes
        // at 10120, the matching ends at 10180, the battle at 11980 and the result phase at 12580.
        calendar = {now - secondsPerHour, now + signUpLeft, now + signUpLeft + matchingSeconds,
                    now + signUpLeft + matchingSeconds + battleSeconds,
                    now + signUpLeft + matchingSeconds + battleSeconds + resultSeconds};
    }
    // The order is part of the kept format, as the fields are read back in the sequence they were
    // written. The three optional ones go through keptOptional.
    void fields(auto& io) {
        io(familyID, calendar, isSign, chosen);
        keptOptional(io, own);
        keptOptional(io, enemy);
        io(records);
        keptOptional(io, outcome);
        io(scoreChange);
    }
};

/// That of the player's union: one that he joins or founds has not signed up, whatever the union left had
/// done.
WarState& warOf(Player& player) {
    // The returned reference is to the kept state, so callers change the war directly through it.
    WarState& state = player.state<WarState>();
    if (state.familyID != ownUnion(player).familyID) {
        const UnionWarCalendar calendar = state.calendar;
        // All but the calendar falls back to its defaults: not signed, no sides, no records and no
        // outcome, so the new union's war can be booked in its turn.
        state = WarState{.familyID = ownUnion(player).familyID, .calendar = calendar};
    }
    return state;
}

// Takes a copy of the member as he is now; later changes to his level or power don't show in the
// war. attackTimes and defineTimes start full and count down.
Zan_UnionFighter fighterOf(const Vey_FamilyMember& member) {
    return {.roleId = member.roleID,
            .roleName = member.roleName,
            .familyTitle = member.familyTitle,
            .isJoinWar = 1,
            .attackTimes = attacksEach,
            .defineTimes = starsEach,
            .head = member.headID,
            .title = static_cast<uint8_t>(member.title),
            .isMale = member.isMale,
            .level = static_cast<uint16_t>(member.roleLevel),
            .fighterPower = static_cast<uint64_t>(member.fightPower)};
}

/// The sides are drawn up when the battle is first looked at.
void drawUp(Player& player, WarState& state) {
    // The sides are drawn up one time. Doing it again would give the fighters back their spent
    // attacks and lost stars.
    if (state.own) return;
    const Vey_FamilyInfo& info = ownUnion(player);
    Zan_FightUnionData own{
        .familyId = info.familyID, .serverId = player.state<LoginServer>().id, .name = info.name};
    for (const uint32_t roleID : state.chosen) {
        // A chosen member who has since left the union is passed over, so the side may have fewer
        // than five fighters.
        if (const Vey_FamilyMember* member = findBy(info.members, &Vey_FamilyMember::roleID, roleID))
            own.fighters.push_back(fighterOf(*member));
    }
    Zan_FightUnionData enemy{.familyId = enemyUnion, .serverId = enemyServer, .name = std::string(enemyName)};
    for (const Townsperson& person : warRivals()) {
        enemy.fighters.push_back({.roleId = person.roleId,
                                  .roleName = person.name,
                                  .isJoinWar = 1,
                                  .attackTimes = attacksEach,
                                  .defineTimes = starsEach,
                                  .head = person.head,
                                  .title = person.title,
                                  .isMale = person.isMale,
                                  .level = person.level,
                                  .fighterPower = person.fightPower});
    }
    // Both are set here, which is why testing own alone at the top is enough, and why endWar and
    // listSides may read both after calling drawUp.
    state.own = std::move(own);
    state.enemy = std::move(enemy);
}

/// The end of the battle moves the union's score and world rank once, by how the stars came out.
const UnionWarOutcome& endWar(Player& player, WarState& state) {
    // A stored outcome means that score and rank are already booked, so further calls return it
    // unchanged.
    if (state.outcome) return *state.outcome;
    // The battle may end without anyone having looked at it, and the stars below are read from
    // both sides.
    drawUp(player, state);
    Vey_FamilyInfo& info = ownUnion(player);
    const uint32_t own = state.own->star, enemy = state.enemy->star;
    // A rank below 1 is taken as 1. Lower is better: from rank 7, a win leads to 6, a defeat to 8,
    // and a draw leaves 7, while the score gains 20, 5 or 10. A win at rank 1 stays at 1.
    const int32_t oldRank = std::max(info.worldRank, 1);
    int32_t newRank = oldRank;
    if (own > enemy) {
        state.scoreChange = winScore;
        newRank = std::max(oldRank - 1, 1);
    } else if (own < enemy) {
        state.scoreChange = loseScore;
        newRank = oldRank + 1;
    } else {
        state.scoreChange = drawScore;
    }
    info.familyScore += state.scoreChange;
    info.worldRank = newRank;
    // fightResult is 1 for a win alone; a draw gives 0 like a defeat, and the equal star counts
    // tell them apart.
    state.outcome = UnionWarOutcome{.fightResult = static_cast<uint8_t>(own > enemy ? 1 : 0),
                                    .win_Star = static_cast<uint16_t>(own),
                                    .em_Star = static_cast<uint16_t>(enemy),
                                    .now_Rank = static_cast<uint32_t>(newRank),
                                    .oldRank = static_cast<uint32_t>(oldRank),
                                    .enemySeverID = enemyServer,
                                    .enemyName = std::string(enemyName)};
    return *state.outcome;
}

FamilyFightInfoReply describe(Player& player, const FamilyFightInfo&) {
    if (!ownUnion(player).isHasUnion) return {2};
    WarState& state = warOf(player);
    // No timer ends the battle: the first look after battleTime does. It has to come before the
    // reply is put together, which reads the score and rank that endWar changes. A union that
    // hasn't signed up has no war to book.
    if (state.isSign && player.now() >= state.calendar.battleTime) endWar(player, state);
    return {1,
            {.isSign = state.isSign,
             .signNeedNum = fightersNeeded,
             .period = 12,
             .calendar = state.calendar,
             .scoreCount = static_cast<uint32_t>(ownUnion(player).familyScore),
             .attackTimes = attacksEach,
             .defendTimes = starsEach,
             .nowRank = static_cast<uint32_t>(ownUnion(player).worldRank),
             .winScore = state.scoreChange,
             .eqScore = drawScore,
             .loseScore = loseScore}};
}

// Passes an empty list, so callers check the number of fighters as well.
bool areMembers(Player& player, const std::vector<uint32_t>& chosen) {
    const Vey_FamilyInfo& info = ownUnion(player);
    return std::ranges::all_of(
        chosen, [&](uint32_t id) { return findBy(info.members, &Vey_FamilyMember::roleID, id); });
}

// Both checks come before anything is stored, so a refused sign-up leaves an earlier choice of
// fighters in place.
FamilyFightSignResult signUp(Player& player, const FamilyFightSign& request) {
    WarState& state = warOf(player);
    if (state.isSign) return {familyFightAlreadySigned};
    if (request.value.size() != fightersNeeded || !areMembers(player, request.value)) return {tooFew};
    state.isSign = true;
    state.chosen = request.value;
    return {1};
}

// This request is what draws up the sides during the battle. attack doesn't do it itself and
// answers notFound as long as they are missing.
FamilyFighterInfoReply listSides(Player& player, const FamilyFighterInfo&) {
    WarState& state = warOf(player);
    if (!state.isSign) return {notSigned};
    drawUp(player, state);
    return {1, {{*state.own}, {*state.enemy}}};
}

// A side not drawn up yet gives null, just like a role that isn't among its fighters, so the
// caller needs one check for both.
Zan_UnionFighter* findIn(std::optional<Zan_FightUnionData>& side, uint32_t roleID) {
    return side ? findBy(side->fighters, &Zan_UnionFighter::roleId, roleID) : nullptr;
}

// Works from the record, with the winner already settled in it, so attack and a later replay ask
// for the fight with the same roles, winner and number.
sc_fight fightOf(Player& player, const Zan_UnionFighteRecord& record) {
    return makeFight(sideOfRole(player, record.attackRoleID), sideOfRole(player, record.defenderRoleID),
                     record.attackerWon(), static_cast<uint32_t>(record.recordUID));
}

// The player attacks in person, so he must be among the chosen fighters and have attacks left. The
// outcome is settled and recorded at once, while the stars move a moment after the reply.
FamilyFightAttackResult attack(Player& player, const FamilyFightAttack& request) {
    WarState& state = warOf(player);
    const uint32_t self = asTownsperson(player).roleId;
    Zan_UnionFighter* attacker = findIn(state.own, self);
    Zan_UnionFighter* defender = findIn(state.enemy, request.defenderID);
    if (!attacker || !defender || request.familyID != enemyUnion) return {notFound};
    if (attacker->attackTimes == 0) return {noAttacks};
    // Every other attack wins two stars; a defender without stars is beaten for none.
    const bool won = state.records.size() % 2 == 0;
    // A win can't take more than the defender has: with 5 left it takes 2, with 1 left it takes 1.
    const uint8_t stars = won ? std::min<uint8_t>(2, defender->defineTimes) : 0;
    // Built before it is added, so the number comes from the count of earlier records: the first
    // is 7000000, the second 7000001. The result is 2 when the attacker won and 1 when he lost.
    Zan_UnionFighteRecord record{.winStar = stars,
                                 .result = static_cast<uint8_t>(won ? 2 : 1),
                                 .attackerName = attacker->roleName,
                                 .defenderName = defender->roleName,
                                 .winnerUnionName = won ? state.own->name : state.enemy->name,
                                 .recordUID = 7'000'000 + state.records.size(),
                                 .attackRoleID = self,
                                 .defenderRoleID = defender->roleId};
    // Spent at once rather than with the stars, so that a second request during the delay already
    // finds the lower count.
    --attacker->attackTimes;
    state.records.push_back(record);
    FamilyFightAttackResult reply{1, {record.recordUID, stars, fightOf(player, record)}};
    // Holds a copy of the record and fetches the war again, because the references and fighter
    // pointers above need not outlast the wait.
    player.after(0.2f, [record](Player& later) {
        WarState& war = warOf(later);
        // Both sides are given the same move, since each has its own star total and endWar
        // compares the two.
        war.own->moveStars(record.attackRoleID, record.defenderRoleID, record.winStar);
        war.enemy->moveStars(record.attackRoleID, record.defenderRoleID, record.winStar);
        later.push(
            FamilyfightUpdateStarInfo{record.attackRoleID, record.defenderRoleID, record.winStar, record});
    });
    return reply;
}

// The first call may be the one that books the war; later ones repeat the stored outcome.
FamilyFightResultReply describeResult(Player& player, const FamilyFightResult&) {
    return {1, {endWar(player, warOf(player))}};
}

// Finds the fights of a role on either side, as attacker or defender, in the order fought. A role
// that hasn't fought gets an empty list.
FamilyfightGetFighterHistoryReply historyOf(Player& player, const FamilyfightGetFighterHistory& request) {
    FamilyfightGetFighterHistoryReply reply;
    for (const Zan_UnionFighteRecord& record : warOf(player).records) {
        if (record.attackRoleID == request.value || record.defenderRoleID == request.value)
            reply.value.push_back(record);
    }
    return reply;
}

/// A record that the war does not hold has no fight to show: the reply has no room for a refusal, so none
/// comes.
std::optional<FamilyFightReplayReply> replay(Player& player, const FamilyFightReplay& request) {
    const auto& records = warOf(player).records;
    const Zan_UnionFighteRecord* record = findBy(records, &Zan_UnionFighteRecord::recordUID, request.value);
    if (!record) return std::nullopt;
    return FamilyFightReplayReply{fightOf(player, *record)};
}

}  // namespace

// Describes the same rival that drawUp puts on the enemy side: same id, name and list of people,
// so the role ids agree between the two.
Vey_FamilyInfo rivalUnion() {
    constexpr int16_t level = 5;
    constexpr int32_t score = 1500;
    Vey_FamilyInfo info{.familyID = enemyUnion,
                        .name = std::string(enemyName),
                        .level = level,
                        .notice = "全员出击！",
                        .familyScore = score,
                        .slogan = "烈焰不熄。"};
    for (const Townsperson& person : warRivals()) {
        // Asked before the person is added, so it is true for the first one alone, who becomes the
        // leader.
        const bool leads = info.members.empty();
        info.members.push_back({.roleID = person.roleId,
                                .roleName = person.name,
                                .title = person.title,
                                .isMale = person.isMale,
                                .online = true,
                                .roleLevel = static_cast<int16_t>(person.level),
                                .fightPower = static_cast<int64_t>(person.fightPower),
                                .familyTitle = leads ? UnionTitle::leader : UnionTitle::member});
        info.fightPower += info.members.back().fightPower;
    }
    // Needs at least one rival, as front() on an empty list is undefined. The first member, the
    // leader, is named as both founder and owner.
    info.createRoleID = info.ownerRoleID = info.members.front().roleID;
    info.createRoleName = info.ownerRoleName = info.members.front().roleName;
    info.curNum = static_cast<int16_t>(info.members.size());
    return info;
}

uint16_t rivalServer() {
    return enemyServer;
}

void serveUnionWar(Server& server) {
    server.answer(describe);
    server.answer(signUp);
    server.answer([](Player& player, const FamilyfightGetFighter&) {
        return FamilyfightGetFighterReply{warOf(player).chosen};
    });
    server.answer([](Player& player, const FamilyfightSelectFighter& request) {
        // The same conditions as for signing up, with the size tested first.
        if (request.value.size() != fightersNeeded || !areMembers(player, request.value))
            return FamilyfightSelectFighterResult{3};
        // Replaces the whole choice. Once the sides are drawn up this no longer changes who
        // fights.
        warOf(player).chosen = request.value;
        return FamilyfightSelectFighterResult{1};
    });
    server.answer(listSides);
    server.answer(attack);
    server.answer(describeResult);
    server.answer([](Player& player, const FamilyGetFightRecordList&) {
        return FamilyGetFightRecordListReply{1, warOf(player).records};
    });
    server.answer(historyOf);
    server.answer(replay);
    // The battle ends at once, and the result phase begins.
    // Another titled member signs the union up with its first fighters, and every member hears of it.
    server.offerPush("union-war-signed", [](Player& player) {
        WarState& state = warOf(player);
        if (state.isSign) return;
        // An earlier choice may have filled the list without a sign-up; left in, it would take
        // places from the first members.
        state.chosen.clear();
        for (const Vey_FamilyMember& member : ownUnion(player).members) {
            // A union with fewer than five members signs up with all it has.
            if (state.chosen.size() == fightersNeeded) break;
            state.chosen.push_back(member.roleID);
        }
        state.isSign = true;
        player.push(FamilyFightSignUpdate{1});
    });
    // The sign-up and the matching are over: the battle is on.
    server.offerPush("union-war-battle", [](Player& player) {
        UnionWarCalendar& calendar = warOf(player).calendar;
        // Taking the smaller value moves times back but never forward, so a phase already over
        // keeps its time. With now at 10000, a sign-up end of 10120 becomes 9998 and a matching
        // end of 10180 becomes 9999, which keeps their order and puts both in the past.
        calendar.preEndTime = std::min(calendar.preEndTime, player.now() - 2);
        calendar.randomEndTime = std::min(calendar.randomEndTime, player.now() - 1);
        // The sign-up must not begin after it ends, should its end have been moved before its
        // start.
        calendar.preBeginTime = std::min(calendar.preBeginTime, calendar.preEndTime);
    });
    server.offerPush("union-war-result", [](Player& player) {
        UnionWarCalendar& calendar = warOf(player).calendar;
        // Puts the battle's end in the past, so the next describe of a signed-up union ends the
        // war.
        calendar.battleTime = std::min(calendar.battleTime, player.now() - 1);
        // Leaves at least ten minutes for the result: at 10000, an end of 10300 becomes 10600,
        // while 12580 stays.
        calendar.resultTime = std::max(calendar.resultTime, player.now() + resultSeconds);
    });
}

}  // namespace sandbox
