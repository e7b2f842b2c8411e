// The player's union, the rankings of all unions, and every request about membership.
#pragma once

#include <optional>

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/union/data/UnionMessages.h"
#include "Game/union/data/UnionTables.h"

class Zan_UnionManager : public Singleton<Zan_UnionManager>, private MessageListener {
public:
    /// The list's end flag after a search, whose results have no further pages.
    static constexpr int8_t endOfSearch = 2;

    Zan_UnionManager();

    // The own union.

    const Vey_FamilyInfo& getInfo() const { return info_; }
    bool hasUnion() const { return info_.isHasUnion; }
    /// The player among its members.
    const Vey_FamilyMember* getMyFamilyInfo() const;
    /// Stamps a party invitation of the member.
    void setLocalTime(uint32_t roleID, uint32_t time);
    /// As a row to put under a ranking.
    Vey_FamilySummary ownSummary() const { return Vey_FamilySummary::create(info_, ownServerID()); }
    static uint16_t ownServerID();
    bool hasPower(UnionPower power) const { return contains(powers_, power); }
    const std::vector<Vey_FamilyReuest>& getRequestList() const { return requests_; }
    bool queryCanImpeach(uint32_t roleID) const { return contains(impeachable_, roleID); }

    // What other features learn about it first.

    void setUnionName(std::string name) { info_.name = std::move(name); }
    void setFamilyScore(int32_t score) { info_.familyScore = score; }
    void setWorldRank(int32_t rank) { info_.worldRank = rank; }
    /// After the server has agreed: the player becomes an ordinary member without powers.
    void handOverLeadership(uint32_t newLeader);
    /// Refusing them all empties the list before the replies come.
    void clearRequests() { requests_.clear(); }

    // Finding or founding one.

    /// The last page of this server's ranking, or what a search found.
    const std::vector<Vey_FamilySummary>& getUnionArray() const { return serverUnions_; }
    const std::vector<Vey_FamilySummary>& getAllUnionArray() const { return allUnions_; }
    const std::vector<Vey_FamilySummary>& getListOf(UnionListKind kind) const;
    /// A ranked union below the first `shown` gets its own row at the end of the ranking of that kind.
    void appendOwnUnionBelow(UnionListKind kind, int32_t shown);
    /// 0 when more pages may follow.
    int8_t getIsListEnd() const { return isListEnd_; }
    /// The server time until which the player may not join a union.
    uint32_t getTimestamp() const { return coolDownEnd_; }
    int32_t getNeedCoin() const { return foundingCost_.coin; }
    int32_t getNeedGold() const { return foundingCost_.gold; }

    // Today's worships: P is the player's, T the whole union's.

    uint32_t getPWorshipLimit() const { return worshipLimits_.personalLimit; }
    uint32_t getTWorshipLimit() const { return worshipLimits_.unionLimit; }
    uint32_t getPWorshipTimes() const { return worships_.personalTimes; }
    uint32_t getTWorshipTimes() const { return worships_.unionTimes; }
    uint32_t getOrzUpdateCost() const { return worshipLimits_.taskRefreshCost; }
    uint32_t getOrzRewords() const { return worships_.reward; }

    // Donations.

    const std::vector<Vey_FamilyDonateInfo>& getDonateSummary() const { return donateSummary_; }
    const Vey_FamilyDonateContribution* getDonateByRoleID(uint32_t roleID) const {
        return valueAt(donations_, roleID);
    }

    // Tables.

    int64_t getExpByLevel(int level) const { return levels_.getExpByLevel(level); }
    UnionLevelTable::Progress levelProgress() const {
        return levels_.progress(info_.level, info_.activePoints);
    }
    const std::string* getLogFormatByTid(uint16_t type) const { return valueAt(logFormats_, type); }

    // Requests. The window that asks shows the wait box.

    /// `start` is the rank after which the page begins; the first page also empties the list.
    void cs_family_get_list(int start, uint16_t count, UnionListKind kind);
    void cs_family_search_by_family_name(const std::string& name) { send(FamilySearchByFamilyName{name}); }
    void cs_family_get_member_list(uint32_t familyID) { send(FamilyGetMemberList{familyID}); }
    void cs_family_create_consume() { send(FamilyCreateConsume{}); }
    void cs_family_create(const std::string& name, uint8_t flag = 1) { send(FamilyCreate{name, flag}); }
    void cs_family_request_join(uint32_t familyID) { send(FamilyRequestJoin{familyID}); }
    void cs_family_cancel_join(uint32_t familyID) { send(FamilyCancelJoin{familyID}); }
    void cs_family_request_list() { send(FamilyRequestList{}); }
    void cs_family_agree_join(uint32_t roleID);
    void cs_family_refuse_join(uint32_t roleID);
    void cs_family_invite_request(uint32_t roleID) { send(FamilyInviteRequest{roleID}); }
    void cs_family_get_info() { send(FamilyGetInfo{}); }
    void cs_family_kick(uint32_t roleID) { send(FamilyKick{roleID}); }
    void cs_family_leacve() { send(FamilyLeave{}); }
    void cs_family_change_notice(const std::string& text) { send(FamilyChangeNotice{text}); }
    void cs_family_change_slogan(const std::string& text) { send(FamilyChangeSlogan{text}); }
    void cs_family_get_log_list() { send(FamilyGetLogList{}); }
    void cs_family_get_member_power() { send(FamilyGetMemberPower{}); }
    void cs_family_change_member_power(uint32_t roleID, UnionAppointment appointment);
    void cs_family_owner_impeach() { send(FamilyOwnerImpeach{}); }
    void cs_family_impeach_list() { send(FamilyImpeachList{}); }
    void cs_family_worship_info() { send(FamilyWorshipInfo{}); }
    /// The worship window hears the replies.
    void cs_family_worship(UnionWorshipKind kind) { send(FamilyWorship{kind}); }
    void cs_family_worship_challenge() { send(FamilyWorshipChallenge{}); }
    void cs_family_worship_limit();
    void cs_family_get_donate_contribute_list(uint32_t roleID) {
        send(FamilyGetDonateContributeList{roleID});
    }
    void cs_family_donate_contribution_summary() { send(FamilyDonateContributionSummary{}); }

private:
    void listenForMembership();
    void listenForUnionLife();

    void sc_family_get_list(const FamilyGetListReply& reply);
    void sc_family_search_by_family_name(const FamilySearchResult& reply);
    void sc_family_get_info(const FamilyGetInfoReply& reply);
    void sc_family_create(const FamilyCreateResult& reply);
    void sc_family_request_join(const FamilyRequestJoinResult& reply);
    void sc_family_cancel_join(const FamilyCancelJoinResult& reply);
    void sc_family_agree_join(const FamilyAgreeJoinResult& reply);
    void sc_family_refuse_join(const FamilyRefuseJoinResult& reply);
    void sc_family_kick(const FamilyKickResult& reply);
    void sc_family_leave(const FamilyLeaveResult& reply);
    /// Keeps the reply's list itself: it may hold thousands of names.
    void sc_family_request_list(FamilyRequestListReply&& reply) { requests_ = std::move(reply.value); }
    void sc_family_get_member_power(const FamilyGetMemberPowerReply& reply);
    void sc_family_change_member_power(const FamilyChangeMemberPowerResult& reply);
    void sc_family_owner_impeach(const FamilyOwnerImpeachResult& reply);
    void sc_family_worship_limit(const FamilyWorshipLimitReply& reply);

    std::vector<Vey_FamilySummary>* listOf(UnionListKind kind);
    void markRequested(uint32_t familyID, bool requested);
    void dropAnsweredRequest();
    void takeUnion(const Vey_FamilyInfo& info);
    /// Whether the player has a union afterwards follows from its members.
    void updateMembers(const Vey_FamilyInfo& info);
    /// Once whether the player has a union is known again: the union channel follows a change of union.
    void followUnionTalk();

    UnionLevelTable levels_ = UnionLevelTable::load();
    UnionLineFormats logFormats_ = readUnionLineFormats("xml/union/union_logo_richbox.xml");

    Vey_FamilyInfo info_;
    std::vector<UnionPower> powers_;
    std::vector<Vey_FamilyReuest> requests_;
    /// The applicant who was last approved or refused: the replies do not say.
    uint32_t lastRequestID_ = 0;
    std::vector<uint32_t> impeachable_;

    std::vector<Vey_FamilySummary> serverUnions_;
    std::vector<Vey_FamilySummary> allUnions_;
    int8_t isListEnd_ = 0;
    uint32_t coolDownEnd_ = 0;
    /// The union whose talk the chat holds (0 for none), from the first reply about the player's union on.
    std::optional<uint32_t> talkUnionID_;
    FamilyCreateConsumeReply foundingCost_;

    FamilyWorshipLimitReply worshipLimits_;
    FamilyWorshipInfoReply worships_;
    std::vector<Vey_FamilyDonateInfo> donateSummary_;
    std::map<uint32_t, Vey_FamilyDonateContribution> donations_;
};
