// The party with which the player enters the double battle and the raids: its state as the server last
// sent it, and the invitations, notices and talk that only the client keeps.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/pvp/data/GroupMessages.h"

class Zan_GroupData : public Singleton<Zan_GroupData>, private MessageListener {
public:
    Zan_GroupData();

    /// Callers ask this, never the team type.
    bool isInParty() const { return party_.members.size() >= 2; }
    GroupType getTeamType() const { return party_.teamType; }
    uint64_t getTeamID() const { return party_.teamID; }
    uint32_t getTeamLeaderID() const { return party_.teamLeaderID; }
    bool isViceLeader(uint32_t roleID) const;
    /// Outside a party, the player alone.
    const std::vector<Zan_GroupMember>& getMembers() const { return party_.members; }
    const Zan_GroupMember* findMember(uint32_t roleID) const;
    /// The player, the leader, the vice leaders, then by position.
    void sortGroupMember();
    /// Outside a party, takes the player's name, looks and fight power anew.
    void refreshAlone();

    /// Oldest first.
    const std::vector<Zan_InvitedInfo>& getMessages() const { return messages_; }
    void removeMessage(uint64_t requestID);
    void keepNewestMessages(size_t count);
    uint64_t getRequestNum() const { return requestNum_; }
    bool getNewMessageFlag() const { return newMessageFlag_; }
    void setNewMessageFlag(bool flag) { newMessageFlag_ = flag; }
    const std::string& getInvitedName() const { return invitedName_; }
    void setInvitedName(std::string name) { invitedName_ = std::move(name); }

    /// As the server last sent it.
    const std::vector<Vey_DoubleMatch_Team_Member>& getDoubleMatchMembers() const { return lineup_; }

    /// The first invitation creates the party.
    void invite(uint32_t roleID, std::string name);

    void cs_generalteam_create(uint32_t roleID, GroupType type) { send(GeneralTeamCreate{roleID, type}); }
    void cs_generalteam_invite(uint32_t roleID) { send(GeneralTeamInvite{roleID}); }
    void cs_generalteam_invite_response(GroupAnswer answer, const GroupInvitation& invitation);
    void cs_generalteam_leaveteam() { send(GeneralTeamLeaveTeam{}); }
    void cs_generalteam_disbandteam() { send(GeneralTeamDisbandTeam{}); }
    void cs_generalteam_kick(uint32_t roleID) { send(GeneralTeamKick{roleID}); }
    void cs_generalteam_change_authority(GroupAuthority kind, uint32_t roleID);
    void cs_generalteam_talk(std::string text) { send(GeneralTeamTalk{std::move(text)}); }
    /// The reply opens the party window.
    void cs_generalteam_info() { send(GeneralTeamInfo{}); }
    void cs_generalteam_change_teamtype(GroupType oldType, GroupType newType);
    void cs_doublematch_lineup();
    /// Saves the places that the monsters have in a copy of the line-up; the party's own changes only when
    /// the server accepts them.
    void cs_doublematch_update_lineup(const std::vector<Vey_DoubleMatch_Team_Member>& lineup);

private:
    /// Whether a reply lights the mark on the party's entrance.
    enum class Mark { no, yes };
    /// Listens, and closes the wait box before the handler runs.
    template <class Message>
    void handle(void (Zan_GroupData::*handler)(const Message&), Mark mark);

    void sc_generalteam_create(const GeneralTeamCreateResult& reply);
    void sc_generalteam_invite(const GeneralTeamInviteResult& reply);
    void sc_generalteam_invitation(const GeneralTeamInvitation& push);
    void sc_generalteam_invite_response(const GeneralTeamInviteResponseResult& reply);
    void sc_generalteam_update(const GeneralTeamUpdate& push);
    void sc_generalteam_leaveteam(const GeneralTeamLeaveTeamResult& reply);
    void sc_generalteam_disbandteam(const GeneralTeamDisbandTeamResult& reply);
    void sc_generalteam_kick(const GeneralTeamKickResult& reply);
    void sc_generalteam_change_authority(const GeneralTeamChangeAuthorityResult& reply);
    void sc_generalteam_talk(const GeneralTeamTalkResult& reply);
    void sc_generalteam_talk_line(const GeneralTeamTalkLine& push);
    void sc_generalteam_info(const GeneralTeamInfoReply& reply);
    void sc_generalteam_change_teamtype(const GeneralTeamChangeTeamTypeResult& reply);
    void sc_doublematch_lineup(const DoubleMatchLineupReply& reply);
    void sc_doublematch_update_lineup(const DoubleMatchUpdateLineupResult& reply);

    bool lessSort(const Zan_GroupMember& a, const Zan_GroupMember& b) const;
    void standAlone();
    void noteTypeChange(GroupType newType);
    Zan_InvitedInfo& addMessage(GroupInfoType type, std::string first = {}, std::string second = {});
    /// Adds the one of three messages that fits the player's part in the act.
    void noteAct(GroupAct act, GroupInfoType asActor, GroupInfoType asTarget, GroupInfoType asWitness);
    std::string nameOf(uint32_t roleID) const;

    GroupState party_;
    std::vector<Vey_DoubleMatch_Team_Member> lineup_;
    std::vector<Zan_InvitedInfo> messages_;
    uint64_t requestNum_ = 0;
    bool newMessageFlag_ = false;
    std::string invitedName_;
};
