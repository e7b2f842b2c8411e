// The party: friends who take an invitation after a moment or turn it down, who answer a line of talk, and a
// stranger who invites a player who has left a party into a party of his own.
#include "sandbox/pvp/Party.h"

#include "Game/pvp/data/GroupMessages.h"
#include "sandbox/Server.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/pvp/TeamDetails.h"

namespace sandbox {
namespace {

// Both the answer to an invitation and the reply to a line of talk wait this long.
constexpr float answerSeconds = 1.5f;
// Added to player.now(), so it counts in the same seconds as the player's clock.
constexpr uint32_t invitationSeconds = 90;
/// How long after the player left a party the stranger asks him into his.
constexpr float strangerWaitSeconds = 5;
// Counts the player himself, so he can have four others beside him.
constexpr size_t mostMembers = 5;
/// Whoever sits at a place of the town that this divides turns every invitation down.
constexpr uint32_t refuserEvery = 4;

// The position is counted from 1. A refusal passes 0, as the person has no seat in the party.
Zan_GroupMember memberOf(const Townsperson& person, uint32_t position) {
    return {person.roleId, person.name,  person.sex(),      person.head,
            person.title,  person.level, person.fightPower, position};
}

// Having no party is a default GroupState with no members. A party with one member is the state
// between the first invitation and its answer: it already has a team id, but inParty() does not
// count it yet.
struct PartyState {
    static constexpr auto name = "party";
    GroupState party;
    uint64_t nextTeamID = 7001;
    /// When the stranger's last invitation runs out; not kept, so each session starts without one.
    uint64_t strangerAskedUntil = 0;

    // Two members are the least. A player who still waits for his first friend is treated as
    // alone, so he may call create again but not invite.
    bool inParty() const { return party.members.size() >= 2; }
    // The next team id is kept with the party, so a later session goes on counting and does not
    // give a kept party's id to a new one.
    void fields(auto& io) { io(party, nextTeamID); }
};

const Townsperson* personOf(uint32_t roleID) {
    return findTownsperson(roleID);
}

// Sends the party as it stands when this runs, not when it was scheduled. The plain signature lets
// it be handed straight to player.after.
void pushParty(Player& player) {
    player.push(GeneralTeamUpdate{GeneralTeamUpdate::changed, player.state<PartyState>().party});
}

/// The party that the player leads, made when he first invites someone.
void leadParty(Player& player, GroupType type) {
    auto& state = player.state<PartyState>();
    // Only a party of two or more is left alone. One that still waits for its first member is
    // replaced under a new id: if the first create made 7001 and a second follows within the 1.5
    // seconds, the party becomes 7002 and the friend asked into 7001 is no longer heard.
    if (state.inParty()) return;
    const Townsperson self = asTownsperson(player);
    state.party = {type, state.nextTeamID++, self.roleId, {}, {memberOf(self, 1)}};
}

/// The invited friend answers after a moment: most come, and a few decline. An answer to a party that
/// the player has left in the meantime finds no party to join, and is not heard.
void answerLater(Player& player, uint32_t roleID) {
    // The id is copied now and compared when the timer fires, since the party may have been
    // dropped or replaced by then. The state itself is fetched again from the player that the
    // timer passes in.
    const uint64_t teamID = player.state<PartyState>().party.teamID;
    player.after(answerSeconds, [roleID, teamID](Player& later) {
        const Townsperson* person = personOf(roleID);
        auto& state = later.state<PartyState>();
        // An id that belongs to nobody in town also ends here without an answer; create tests for
        // that beforehand, invite does not.
        if (!person || state.party.members.empty() || state.party.teamID != teamID) return;
        // The role id is what gets divided: 2012 refuses, 2013 comes. The size is tested again
        // because several invitations can be open at once: with four members and two friends
        // asked, the first fills the fifth seat and the second has to refuse.
        const bool refuses = roleID % refuserEvery == 0 || state.party.members.size() >= mostMembers;
        if (refuses) {
            return later.push(GeneralTeamInviteResponseResult{GeneralTeamInviteResponseResult::refused,
                                                              {{memberOf(*person, 0)}}});
        }
        // Taken before the newcomer is added: the leader sits at 1, so the first friend gets 2.
        const auto position = static_cast<uint32_t>(state.party.members.size() + 1);
        state.party.members.push_back(memberOf(*person, position));
        later.push(GeneralTeamInviteResponseResult{GeneralTeamInviteResponseResult::accepted,
                                                   {{memberOf(*person, position)}}});
        // The answer names the newcomer first, then the whole party follows with him in it.
        pushParty(later);
    });
}

// The player is a member of his own party too, so his own id gives true here.
bool isMember(const PartyState& state, uint32_t roleID) {
    return std::ranges::any_of(state.party.members, [roleID](const auto& m) { return m.roleID == roleID; });
}

GeneralTeamCreateResult create(Player& player, const GeneralTeamCreate& request) {
    constexpr uint8_t created = 1, alreadyInParty = 2, nobody = 3;
    if (player.state<PartyState>().inParty()) return {alreadyInParty};
    // Tested before leadParty, so that an unknown id does not leave the player with a party of
    // one.
    if (!personOf(request.roleID)) return {nobody};
    // Has to come before answerLater, which remembers the id of the party it finds. The other way
    // round, the friend would answer to the old id and be ignored.
    leadParty(player, request.teamType);
    answerLater(player, request.roleID);
    return {created};
}

// Only sends the invitation; the member is added by the timer in answerLater. Until the first
// friend has come, the answer is notInParty, and create is the way to ask someone else.
GeneralTeamInviteResult invite(Player& player, const GeneralTeamInvite& request) {
    constexpr uint8_t notInParty = 1, full = 3, alreadyMember = 4;
    const auto& state = player.state<PartyState>();
    if (!state.inParty()) return {notInParty};
    if (state.party.members.size() >= mostMembers) return {full};
    if (isMember(state, request.roleID)) return {alreadyMember};
    answerLater(player, request.roleID);
    return {generalTeamInviteSent};
}

GeneralTeamInviteResponseResult respond(Player& player, const GeneralTeamInviteResponse& request) {
    constexpr uint8_t expired = 4;
    auto& state = player.state<PartyState>();
    const Townsperson* inviter = personOf(request.inviterID);
    const Townsperson self = asTownsperson(player);
    // Comes before the look at the answer, so an unknown inviter gives "expired" whether the
    // player accepts or refuses.
    if (!inviter) return refused<GeneralTeamInviteResponseResult>(expired);
    // The refusal goes to the inviter; the player who turned the invitation down is told nothing, for
    // "refused your invitation" under his own name is not his to read.
    constexpr uint8_t passedOn = 3;
    if (request.answer == GroupAnswer::refuse) return refused<GeneralTeamInviteResponseResult>(passedOn);
    // Replaces whatever party the player held. The inviter leads from seat 1 and the player takes
    // seat 2. As the team id comes from the invitation, friends still to answer for the former
    // party find another id and are dropped.
    state.party = {
        request.teamType, request.teamID, inviter->roleId, {}, {memberOf(*inviter, 1), memberOf(self, 2)}};
    // Put on the timer with no delay instead of being pushed before the acceptance is returned.
    player.after(0, pushParty);
    return {GeneralTeamInviteResponseResult::accepted, {{memberOf(self, 2)}}};
}

GeneralTeamTalkResult talk(Player& player, const GeneralTeamTalk& request) {
    constexpr uint8_t sent = 1, notInParty = 2, empty = 3;
    const auto& state = player.state<PartyState>();
    if (!state.inParty()) return {notInParty};
    if (request.text.empty()) return {empty};
    const Townsperson self = asTownsperson(player);
    // The player's own line is sent back to him as well, always with position 1, whichever seat he
    // holds.
    player.push(GeneralTeamTalkLine{memberOf(self, 1), request.text});
    // The last member replies, unless that is the player himself. With two friends in his own
    // party the later one speaks; in a party he was invited into he sits last, so the inviter at
    // the front speaks. Since inParty() holds, there are at least two members to choose from.
    const Zan_GroupMember other = state.party.members.back().roleID == self.roleId
                                      ? state.party.members.front()
                                      : state.party.members.back();
    // The speaker is copied into the callback, so the reply does not depend on the member list
    // staying as it is for those 1.5 seconds.
    player.after(answerSeconds,
                 [other](Player& later) { later.push(GeneralTeamTalkLine{other, "收到，马上就来！"}); });
    return {sent};
}

// The joint line-up of a ranked party: the leader's monsters on 101 to 106, the other's on 201 to 206,
// until the leader saves other places.

struct JointLineupState {
    static constexpr auto name = "jointlineup";
    // Places are found by monster id, so an entry whose monster is not in the present party has no
    // effect. The list is separate from PartyState and is not cleared with the party.
    std::vector<DoubleMatchUpdateLineup::Placement> placements;
    void fields(auto& io) { io(placements); }
};

std::vector<Vey_DoubleMatch_Team_Ger_Info> monstersOfMember(Player& player, const Zan_GroupMember& member,
                                                            uint32_t firstCode) {
    std::vector<GerData> monsters;
    // A member who is found in town brings his town team; one who is not is taken to be the
    // player, who brings those monsters of veteranLineUp that he owns.
    if (const Townsperson* person = personOf(member.roleID)) {
        for (size_t index = 0; index < person->team.size(); ++index) {
            const Vey_GerView& view = person->team[index];
            GerData made = makeMonster(view.typeID, view.rank, view.level);
            // Town monsters are made anew on each call, so the id must come out the same each time
            // for saved places to match: role 2013 at index 3 gives 20133. The ids stay distinct
            // for teams of up to ten, and the 64-bit product cannot overflow.
            made.gerID = uint64_t{member.roleID} * 10 + index;
            monsters.push_back(made);
        }
    } else {
        for (const uint64_t id : veteranLineUp) {
            if (const GerData* owned = findMonster(player, id)) monsters.push_back(*owned);
        }
    }
    const auto& saved = player.state<JointLineupState>().placements;
    // Each wears what the detailed view of his trainer shows him wearing.
    const std::vector<WornItemRecord> worn = teamDetailOf(player, member.roleID).items;
    std::vector<Vey_DoubleMatch_Team_Ger_Info> placed;
    // Each half has six places, so anything past the sixth monster is left out.
    for (size_t index = 0; index < std::min<size_t>(monsters.size(), 6); ++index) {
        const auto found =
            std::ranges::find(saved, monsters[index].gerID, &DoubleMatchUpdateLineup::Placement::gerID);
        // Without a saved place the index counts up from firstCode: the leader's third monster
        // gets 101 + 2 = 103, his partner's 203.
        Vey_DoubleMatch_Team_Ger_Info& monster = placed.emplace_back(
            found == saved.end() ? firstCode + static_cast<uint32_t>(index) : found->position,
            monsters[index]);
        // Matches by monster id, so for town monsters the detailed view has to use the same ids as
        // those made above.
        std::ranges::copy_if(worn, std::back_inserter(monster.items), [&](const WornItemRecord& item) {
            return item.itemGerID == monster.monster.gerID;
        });
    }
    return placed;
}

/// Each member lists the monsters that stand in his half, whoever brought them.
std::vector<Vey_DoubleMatch_Team_Member> jointLineup(Player& player) {
    const GroupState& party = player.state<PartyState>().party;
    // All monsters are gathered before any is listed, because a saved place can put one member's
    // monster in the other's half. Listing each member's own monsters in a single pass would miss
    // that.
    std::vector<Vey_DoubleMatch_Team_Ger_Info> placed;
    for (const Zan_GroupMember& member : party.members) {
        std::ranges::copy(monstersOfMember(player, member, member.roleID == party.teamLeaderID ? 101 : 201),
                          std::back_inserter(placed));
    }
    std::vector<Vey_DoubleMatch_Team_Member> members;
    for (const Zan_GroupMember& member : party.members) {
        const uint32_t half = member.roleID == party.teamLeaderID ? 1 : 2;
        Vey_DoubleMatch_Team_Member& listed =
            members.emplace_back(member.roleID, member.roleName, member.roleSex, 0);
        // Dividing by 100 gives the half: 103 goes to the leader, 203 to the other.
        std::ranges::copy_if(placed, std::back_inserter(listed.monsters),
                             [half](const auto& monster) { return monster.position / 100 == half; });
    }
    return members;
}

/// Every monster on a place of 1 to 6 of either half, and no two on one.
bool isSound(const std::vector<DoubleMatchUpdateLineup::Placement>& placements) {
    // insert reports false for a place already taken, which ends the check. 106 is sound, 207 is
    // not as its place is 7, and 101 given twice fails on the second. An empty list is sound and
    // puts every monster back on its default place.
    std::set<uint32_t> taken;
    return std::ranges::all_of(placements, [&](const DoubleMatchUpdateLineup::Placement& placement) {
        const uint32_t half = placement.position / 100, place = placement.position % 100;
        return (half == 1 || half == 2) && place >= 1 && place <= 6 &&
               taken.insert(placement.position).second;
    });
}

void standAlone(Player& player) {
    // Clears the party alone: the team id counter and the stranger's deadline stay. With the id
    // and members gone, answers still on the timer are ignored.
    player.state<PartyState>().party = {};
}

void inviteFromStranger(Player& player) {
    // Widened before the sum so that it cannot wrap. Asked at 1000, the invitation runs until
    // 1090, and strangerAsksLater may ask again from 1091. Neither accepting nor refusing resets
    // the deadline.
    const uint64_t until = uint64_t{player.now()} + invitationSeconds;
    player.state<PartyState>().strangerAskedUntil = until;
    player.push(GeneralTeamInvitation{{memberOf(partyStranger(), 1), GroupType::ordinary, 0, 9001, until}});
}

/// The stranger looks for a member among those who are free again: a moment after the player left someone
/// else's party or his own, he asks him into his, unless the player is in a party by then or still holds an
/// invitation of his. Who leaves the stranger's party is not asked back.
void strangerAsksLater(Player& player, uint32_t leftLeader) {
    if (leftLeader == partyStranger().roleId) return;
    player.after(strangerWaitSeconds, [](Player& later) {
        // Tested when the timer fires, not when it is set: the caller is still in the party at
        // that point, and he may have joined another within the five seconds.
        const auto& state = later.state<PartyState>();
        if (!state.inParty() && state.strangerAskedUntil < later.now()) inviteFromStranger(later);
    });
}

}  // namespace

std::vector<uint32_t> partyMatesOf(Player& player) {
    const auto& state = player.state<PartyState>();
    const uint32_t self = asTownsperson(player).roleId;
    std::vector<uint32_t> mates;
    // Also covers the party of one, so the result is empty both for a player alone and for one
    // awaiting his first friend.
    if (!state.inParty()) return mates;
    for (const Zan_GroupMember& member : state.party.members) {
        if (member.roleID != self) mates.push_back(member.roleID);
    }
    return mates;
}

RankedParty rankedPartyOf(Player& player) {
    const GroupState& party = player.state<PartyState>().party;
    const std::vector<uint32_t> mates = partyMatesOf(player);
    // The size is tested here although changing to the ranked type demands two, since a friend may
    // have joined after the change. It also ensures that mates.front() exists below.
    if (mates.size() != 1) return {RankedParty::notTwo};
    if (party.teamType != GroupType::ranked) return {RankedParty::notRanked};
    // Only the leader can sign the pair up; the id returned beside "none" is that of his partner.
    if (party.teamLeaderID != asTownsperson(player).roleId) return {RankedParty::notLeader};
    return {RankedParty::none, mates.front()};
}

void serveParty(Server& server) {
    server.answer([](Player& player, const GeneralTeamInfo&) {
        const auto& state = player.state<PartyState>();
        if (!state.inParty()) return GeneralTeamInfoReply{GeneralTeamInfoReply::alone};
        return GeneralTeamInfoReply{GeneralTeamInfoReply::inParty, state.party};
    });
    server.answer(create);
    server.answer(invite);
    server.answer(respond);
    server.answer(talk);
    server.answer([](Player& player, const GeneralTeamLeaveTeam&) {
        const uint32_t self = asTownsperson(player).roleId;
        auto& state = player.state<PartyState>();
        if (!state.inParty()) return refused<GeneralTeamLeaveTeamResult>(2);
        // Must run before standAlone, which wipes the leader's id that decides whether the
        // stranger asks at all.
        strangerAsksLater(player, state.party.teamLeaderID);
        standAlone(player);
        return GeneralTeamLeaveTeamResult{1, self};
    });
    server.answer([](Player& player, const GeneralTeamDisbandTeam&) {
        auto& state = player.state<PartyState>();
        if (!state.inParty()) return GeneralTeamDisbandTeamResult{2};
        if (state.party.teamLeaderID != asTownsperson(player).roleId) return GeneralTeamDisbandTeamResult{3};
        player.push(GeneralTeamUpdate{GeneralTeamUpdate::disbanded});
        standAlone(player);
        return GeneralTeamDisbandTeamResult{1};
    });
    server.answer([](Player& player, const GeneralTeamKick& request) {
        auto& state = player.state<PartyState>();
        const uint32_t self = asTownsperson(player).roleId;
        if (state.party.teamLeaderID != self) return refused<GeneralTeamKickResult>(3);
        // The leader counts as a member, so without this test he would pass the next one and be
        // erased from his own party.
        if (request.roleID == self) return refused<GeneralTeamKickResult>(5);
        if (!isMember(state, request.roleID)) return refused<GeneralTeamKickResult>(4);
        std::erase_if(state.party.members, [&](const auto& m) { return m.roleID == request.roleID; });
        // Keeps the list of vice leaders to people who are still members.
        std::erase(state.party.viceLeaders, request.roleID);
        // Kicking the only other member of a pair leaves one, which is no party by inParty(), so
        // it is dissolved and the player hears that it broke up instead of getting an updated
        // party.
        if (state.party.members.size() < 2) {
            standAlone(player);
            player.after(0, [](Player& later) { later.push(GeneralTeamUpdate{GeneralTeamUpdate::brokeUp}); });
        } else {
            player.after(0, pushParty);
        }
        return GeneralTeamKickResult{1, GroupAct{self, request.roleID}};
    });
    server.answer([](Player& player, const GeneralTeamChangeAuthority& request) {
        auto& state = player.state<PartyState>();
        const uint32_t self = asTownsperson(player).roleId;
        if (!state.inParty()) return refused<GeneralTeamChangeAuthorityResult>(2);
        if (state.party.teamLeaderID != self) return refused<GeneralTeamChangeAuthorityResult>(3);
        if (!isMember(state, request.roleID)) return refused<GeneralTeamChangeAuthorityResult>(4);
        if (request.roleID == self) return refused<GeneralTeamChangeAuthorityResult>(5);
        auto& vices = state.party.viceLeaders;
        switch (request.kind) {
            case GroupAuthority::handOverLeadership:
                // The former leader stays as an ordinary member and the new one stops being vice
                // leader. Seats do not change, but the joint line-up goes by the leader's id, so
                // monsters without a saved place swap halves.
                state.party.teamLeaderID = request.roleID;
                std::erase(vices, request.roleID);
                break;
            case GroupAuthority::makeViceLeader:
                // Naming a vice leader twice adds no second entry and is still answered as done.
                if (std::ranges::find(vices, request.roleID) == vices.end()) vices.push_back(request.roleID);
                break;
            case GroupAuthority::unmakeViceLeader: std::erase(vices, request.roleID); break;
        }
        player.after(0, pushParty);
        return GeneralTeamChangeAuthorityResult{1, std::pair{request.kind, GroupAct{self, request.roleID}}};
    });
    server.answer([](Player& player, const GeneralTeamChangeTeamType& request) {
        constexpr uint8_t notInParty = 2, wrongSize = 6, same = 7;
        auto& state = player.state<PartyState>();
        if (!state.inParty()) return GeneralTeamChangeTeamTypeResult{notInParty};
        // Comes before the size test, so asking for the type the party already has gives "same"
        // whatever its size.
        if (request.newType == state.party.teamType) return GeneralTeamChangeTeamTypeResult{same};
        if (request.newType == GroupType::ranked && state.party.members.size() != 2)
            return GeneralTeamChangeTeamTypeResult{wrongSize};
        state.party.teamType = request.newType;
        // The update goes out before the answer here, unlike in the handlers that use the timer.
        pushParty(player);
        return GeneralTeamChangeTeamTypeResult{1, request.newType};
    });
    server.answer([](Player& player, const DoubleMatchLineup&) {
        const PartyState& state = player.state<PartyState>();
        if (state.party.teamType != GroupType::ranked) return DoubleMatchLineupReply{2};
        return DoubleMatchLineupReply{1, jointLineup(player)};
    });
    server.answer([](Player& player, const DoubleMatchUpdateLineup& request) {
        constexpr uint8_t notRanked = 2, notLeader = 3, unsound = 4;
        const PartyState& state = player.state<PartyState>();
        if (state.party.teamType != GroupType::ranked) return DoubleMatchUpdateLineupResult{notRanked};
        if (state.party.teamLeaderID != asTownsperson(player).roleId)
            return DoubleMatchUpdateLineupResult{notLeader};
        // One bad place refuses the whole list and leaves the saved one untouched.
        if (!isSound(request.placements)) return DoubleMatchUpdateLineupResult{unsound};
        // Replaces the whole list, so a monster missing from the request falls back on its default
        // place. It must be stored before jointLineup runs, which reads the places from the state.
        player.state<JointLineupState>().placements = request.placements;
        return DoubleMatchUpdateLineupResult{1, jointLineup(player)};
    });
    // Runs the same function as the timer, but without its tests, and likewise sets a new
    // deadline.
    server.offerPush("party-invitation", inviteFromStranger);
}

}  // namespace sandbox
