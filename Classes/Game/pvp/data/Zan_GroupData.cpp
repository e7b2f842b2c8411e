/*
 * Keeps the player's party, the messages about it and the ranked line-up in step with the server.
 * Replies pass through handle, which closes open message boxes before the handler itself runs.
 * Handlers look up names in the party as it stands, so a message that names a member has to be
 * written before the party is replaced or reset. Outside a party the member list holds the player
 * alone, and standAlone brings that state back after leaving, removal or disbanding.
 */
#include "Game/pvp/data/Zan_GroupData.h"

#include <tuple>

#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pvp/data/openPartyWindow.h"
#include "Game/ui/Zan_Message.h"

namespace {

uint32_t selfID() {
    return Zan_RoleData::getInstance()->getUID();
}

// A snapshot of the player's data, which does not follow later changes; refreshAlone takes a new
// one.
Zan_GroupMember selfAsMember() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    return {.roleID = role->getUID(),
            .roleName = role->getName(),
            .roleSex = role->getSex(),
            .roleHead = role->getHead(),
            .roleTitle = role->getTitle(),
            .roleLevel = role->getLevel(),
            .roleFightPower = Zan_TeamData::getInstance()->getFightPower(),
            .rolePosition = 1};
}

}  // namespace

// Wraps a handler in the steps the replies share. The boxes are closed first, because closing them
// after the handler would also sweep away the result it has just shown. The mark depends on the
// kind of reply and not on its outcome.
template <class Message>
void Zan_GroupData::handle(void (Zan_GroupData::*handler)(const Message&), Mark mark) {
    listen<Message>([this, handler, mark](const Message& reply) {
        Zan_Message::removeALLMessage();
        if (mark == Mark::yes) newMessageFlag_ = true;
        (this->*handler)(reply);
    });
}

Zan_GroupData::Zan_GroupData() {
    // Gives the party its one-member state before the first reply can arrive.
    standAlone();
    handle(&Zan_GroupData::sc_generalteam_create, Mark::no);
    handle(&Zan_GroupData::sc_generalteam_invite, Mark::no);
    handle(&Zan_GroupData::sc_generalteam_invitation, Mark::yes);
    handle(&Zan_GroupData::sc_generalteam_invite_response, Mark::yes);
    handle(&Zan_GroupData::sc_generalteam_update, Mark::yes);
    handle(&Zan_GroupData::sc_generalteam_leaveteam, Mark::yes);
    handle(&Zan_GroupData::sc_generalteam_disbandteam, Mark::yes);
    handle(&Zan_GroupData::sc_generalteam_kick, Mark::yes);
    handle(&Zan_GroupData::sc_generalteam_change_authority, Mark::yes);
    handle(&Zan_GroupData::sc_generalteam_talk, Mark::yes);
    handle(&Zan_GroupData::sc_generalteam_talk_line, Mark::yes);
    handle(&Zan_GroupData::sc_generalteam_info, Mark::no);
    handle(&Zan_GroupData::sc_generalteam_change_teamtype, Mark::no);
    handle(&Zan_GroupData::sc_doublematch_lineup, Mark::no);
    handle(&Zan_GroupData::sc_doublematch_update_lineup, Mark::no);
}

// Members.

bool Zan_GroupData::isViceLeader(uint32_t roleID) const {
    return contains(party_.viceLeaders, roleID);
}

// The pointer leads into the kept member list, so do not hold it across a sort or a change of
// party.
const Zan_GroupMember* Zan_GroupData::findMember(uint32_t roleID) const {
    return findBy(party_.members, &Zan_GroupMember::roleID, roleID);
}

// Returns a copy, which outlives a reset of the party. An ID that is not in the party gives an
// empty name.
std::string Zan_GroupData::nameOf(uint32_t roleID) const {
    const Zan_GroupMember* member = findMember(roleID);
    return member ? member->roleName : "";
}

// False sorts before true, so each test puts its match in front: the player, then the leader, then
// the vice leaders, then the rest, with the position deciding within a group. If the player is 7,
// the leader 3 and a vice leader 5, the order is 7, 3, 5, and then the others.
bool Zan_GroupData::lessSort(const Zan_GroupMember& a, const Zan_GroupMember& b) const {
    const auto key = [this](const Zan_GroupMember& member) {
        const uint32_t id = member.roleID;
        return std::tuple(id != selfID(), id != party_.teamLeaderID, !isViceLeader(id), member.rolePosition);
    };
    return key(a) < key(b);
}

void Zan_GroupData::sortGroupMember() {
    // Stable, so members with equal keys keep the order they had.
    std::ranges::stable_sort(party_.members, std::bind_front(&Zan_GroupData::lessSort, this));
}

// In a party the server's rows stand, and nothing is touched.
void Zan_GroupData::refreshAlone() {
    if (!isInParty()) party_.members = {selfAsMember()};
}

// Whatever is not named here, such as the leader, the vice leaders and the type, falls back to its
// default. Messages and the line-up are kept, so the player can still read why the party ended.
void Zan_GroupData::standAlone() {
    party_ = {.members = {selfAsMember()}};
    invitedName_.clear();
}

// Messages.

Zan_InvitedInfo& Zan_GroupData::addMessage(GroupInfoType type, std::string first, std::string second) {
    // The number goes up with each message, so removeMessage can pick out a single one. Use the
    // returned reference at once, as adding or removing messages may invalidate it.
    messages_.push_back({++requestNum_, type, std::move(first), std::move(second)});
    return messages_.back();
}

void Zan_GroupData::removeMessage(uint64_t requestID) {
    std::erase_if(messages_, [=](const Zan_InvitedInfo& message) { return message.requestID == requestID; });
}

void Zan_GroupData::keepNewestMessages(size_t count) {
    // Also guards the subtraction below, which would otherwise reach before the first message.
    // With 5 messages and a count of 3, the oldest 2 go.
    if (messages_.size() <= count) return;
    messages_.erase(messages_.begin(), messages_.end() - static_cast<ptrdiff_t>(count));
}

// Adds exactly one message, worded for the player's part in the act; sc_generalteam_kick relies on
// that. The actor is tested first, so someone who acts on himself counts as the actor. The others'
// names come from the party, so call this while they are still in it.
void Zan_GroupData::noteAct(GroupAct act, GroupInfoType asActor, GroupInfoType asTarget,
                            GroupInfoType asWitness) {
    const std::string& ownName = Zan_RoleData::getInstance()->getName();
    if (act.actorID == selfID()) {
        addMessage(asActor, ownName, nameOf(act.targetID));
    } else if (act.targetID == selfID()) {
        addMessage(asTarget, nameOf(act.actorID), ownName);
    } else {
        addMessage(asWitness, nameOf(act.actorID), nameOf(act.targetID));
    }
}

// Inviting.

void Zan_GroupData::invite(uint32_t roleID, std::string name) {
    if (isInParty()) {
        cs_generalteam_invite(roleID);
    } else {
        // The request that creates a party carries the first invitation with it.
        cs_generalteam_create(roleID, GroupType::ordinary);
    }
    // Kept for the reply: the handlers of both requests write their message with this name.
    invitedName_ = std::move(name);
}

void Zan_GroupData::sc_generalteam_create(const GeneralTeamCreateResult& reply) {
    if (reply.result == 1) addMessage(GroupInfoType::invitedSomeone, invitedName_);
    Zan_Message::showResult(generalTeamCreateTexts, reply.result);
}

void Zan_GroupData::sc_generalteam_invite(const GeneralTeamInviteResult& reply) {
    if (reply.result == generalTeamInviteSent) addMessage(GroupInfoType::invitedSomeone, invitedName_);
    Zan_Message::showResult(generalTeamInviteTexts, reply.result);
}

void Zan_GroupData::sc_generalteam_invitation(const GeneralTeamInvitation& push) {
    // The invitation is attached to the message through the returned reference, so that it can be
    // answered later.
    addMessage(GroupInfoType::invitation).invitation = push;
}

void Zan_GroupData::cs_generalteam_invite_response(GroupAnswer answer, const GroupInvitation& invitation) {
    send(GeneralTeamInviteResponse{answer, invitation.teamID, invitation.member.roleID, invitation.teamType,
                                   invitation.teamStatus});
}

void Zan_GroupData::sc_generalteam_invite_response(const GeneralTeamInviteResponseResult& reply) {
    Zan_Message::showResult(generalTeamResponseFailures, reply.result);
    // Without an answerer there is no name to write, and the shown result is all the player gets.
    if (!reply.answerer) return;
    const std::string& name = reply.answerer->member.roleName;
    if (reply.result == reply.accepted) addMessage(GroupInfoType::accepted, name);
    if (reply.result == reply.refused) addMessage(GroupInfoType::refused, name);
}

// The party's state.

void Zan_GroupData::sc_generalteam_update(const GeneralTeamUpdate& push) {
    Zan_Message::showResult(generalTeamUpdateTexts, push.result);
    switch (push.result) {
        case GeneralTeamUpdate::changed:
            // Compares against the kept type, so it has to come before the new party overwrites
            // it.
            noteTypeChange(push.party.teamType);
            party_ = push.party;
            break;
        case GeneralTeamUpdate::disbanded:
            // The kept party still tells who led it and by what name; standAlone wipes both, so it
            // comes after the message.
            if (party_.teamLeaderID == selfID()) {
                addMessage(GroupInfoType::disbandedBySelf, Zan_RoleData::getInstance()->getName());
            } else {
                addMessage(GroupInfoType::disbanded, nameOf(party_.teamLeaderID));
            }
            standAlone();
            break;
        case GeneralTeamUpdate::brokeUp:
            addMessage(GroupInfoType::brokeUp);
            standAlone();
            break;
        default: break;
    }
}

void Zan_GroupData::noteTypeChange(GroupType newType) {
    using enum GroupType;
    if (party_.teamType == ordinary && newType == ranked) addMessage(GroupInfoType::enteredRanked);
    if (party_.teamType == ranked && newType == ordinary) addMessage(GroupInfoType::leftRanked);
}

void Zan_GroupData::sc_generalteam_info(const GeneralTeamInfoReply& reply) {
    if (reply.result == reply.inParty) party_ = reply.party;
    // Opens whatever the result; when the player is in no party, the window finds the state that
    // was kept.
    openPartyWindow();
}

void Zan_GroupData::cs_generalteam_change_teamtype(GroupType oldType, GroupType newType) {
    Zan_Message::showWait();
    send(GeneralTeamChangeTeamType{oldType, newType});
}

void Zan_GroupData::sc_generalteam_change_teamtype(const GeneralTeamChangeTeamTypeResult& reply) {
    // Taken over at once. If an update with the same type follows, noteTypeChange sees no
    // difference and adds no message.
    if (reply.result == 1) party_.teamType = reply.newType;
    Zan_Message::showResult(generalTeamChangeTypeFailures, reply.result);
}

// Leaving, removing and ranks. What concerns the other members arrives with the next update.

void Zan_GroupData::sc_generalteam_leaveteam(const GeneralTeamLeaveTeamResult& reply) {
    Zan_Message::showResult(generalTeamLeaveFailures, reply.result);
    if (reply.result != 1 || !reply.leaverID) return;
    // The name is looked up before standAlone can drop the member who left.
    addMessage(GroupInfoType::memberLeft, nameOf(*reply.leaverID));
    if (reply.leaverID == selfID()) standAlone();
}

void Zan_GroupData::sc_generalteam_disbandteam(const GeneralTeamDisbandTeamResult& reply) {
    // Shows the result and leaves the party as it is; the reset comes with the update that reports
    // the disbanding.
    Zan_Message::showResult(generalTeamDisbandTexts, reply.result);
}

void Zan_GroupData::sc_generalteam_kick(const GeneralTeamKickResult& reply) {
    using enum GroupInfoType;
    Zan_Message::showResult(generalTeamKickFailures, reply.result);
    if (reply.result != 1 || !reply.act) return;
    noteAct(*reply.act, removedSomeone, wasRemoved, otherRemoved);
    // The message just added tells the player's part. Only the one removed is left alone; the
    // actor and the witnesses keep their party until the update.
    if (messages_.back().infoType == wasRemoved) standAlone();
}

void Zan_GroupData::cs_generalteam_change_authority(GroupAuthority kind, uint32_t roleID) {
    send(GeneralTeamChangeAuthority{kind, roleID});
}

void Zan_GroupData::sc_generalteam_change_authority(const GeneralTeamChangeAuthorityResult& reply) {
    using enum GroupInfoType;
    Zan_Message::showResult(generalTeamAuthorityFailures, reply.result);
    if (reply.result != 1 || !reply.change) return;
    const auto& [kind, act] = *reply.change;
    // A change of leader is told to everyone, each in his own part, while the vice leader's
    // messages below go to the member concerned alone.
    if (kind == GroupAuthority::handOverLeadership)
        noteAct(act, gaveLeadership, gotLeadership, leaderChanged);
    if (act.targetID != selfID()) return;
    if (kind == GroupAuthority::makeViceLeader) addMessage(madeViceLeader);
    if (kind == GroupAuthority::unmakeViceLeader) addMessage(lostViceLeader);
}

// Talk.

void Zan_GroupData::sc_generalteam_talk(const GeneralTeamTalkResult& reply) {
    // Adds no message for the line itself; spoken lines come in through sc_generalteam_talk_line.
    Zan_Message::showResult(generalTeamTalkFailures, reply.result);
}

void Zan_GroupData::sc_generalteam_talk_line(const GeneralTeamTalkLine& push) {
    addMessage(GroupInfoType::talk, push.speaker.roleName, push.text);
}

// The ranked line-up.

void Zan_GroupData::cs_doublematch_lineup() {
    // This box is closed by handle when a reply arrives.
    Zan_Message::showWait();
    send(DoubleMatchLineup{});
}

void Zan_GroupData::sc_doublematch_lineup(const DoubleMatchLineupReply& reply) {
    lineup_ = reply.members;
    Zan_Message::showResult(doubleMatchLineupFailures, reply.result);
}

// Flattens the line-up into pairs of monster and position, without saying whose monster it is:
// members with 3 and 2 monsters give 5 placements. The kept line-up stays as it was until the
// server accepts.
void Zan_GroupData::cs_doublematch_update_lineup(const std::vector<Vey_DoubleMatch_Team_Member>& lineup) {
    DoubleMatchUpdateLineup request;
    for (const Vey_DoubleMatch_Team_Member& member : lineup) {
        for (const auto& placed : member.monsters) {
            request.placements.push_back({placed.monster.gerID, placed.position});
        }
    }
    Zan_Message::showWait();
    send(request);
}

void Zan_GroupData::sc_doublematch_update_lineup(const DoubleMatchUpdateLineupResult& reply) {
    // After a refusal the former line-up stands.
    if (reply.result == 1) lineup_ = reply.members;
    Zan_Message::showResult(doubleMatchUpdateLineupFailures, reply.result);
}
