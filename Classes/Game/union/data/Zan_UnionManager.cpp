/*
 * Holds the player's view of his union: its record and members, the lists of unions to join, the
 * join requests, powers, worship and donations. The constructor registers a handler for each
 * reply; handlers store the answer, show a refusal, or send the follow-up requests that the new
 * state calls for. New union records go through takeUnion, which drops lists belonging to another
 * union. Handlers that can change membership then set isHasUnion, and last call followUnionTalk,
 * which compares the union with the one before.
 */
#include "Game/union/data/Zan_UnionManager.h"

#include <utility>

#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/data/unionTalk.h"
#include "Game/ui/Zan_Message.h"
#include "Game/union/data/showUnionRefusal.h"

namespace {

/// What a player without a union is offered at first.
constexpr uint16_t firstPageRows = 10;

}  // namespace

// Registration is split in two: getting in and out of a union, and what goes on inside one.
Zan_UnionManager::Zan_UnionManager() {
    listenForMembership();
    listenForUnionLife();
}

void Zan_UnionManager::listenForMembership() {
    listen(&Zan_UnionManager::sc_family_get_info);
    listen(&Zan_UnionManager::sc_family_get_list);
    listen(&Zan_UnionManager::sc_family_search_by_family_name);
    listen(&Zan_UnionManager::sc_family_create);
    listen(&Zan_UnionManager::sc_family_request_join);
    listen(&Zan_UnionManager::sc_family_cancel_join);
    listen(&Zan_UnionManager::sc_family_agree_join);
    listen(&Zan_UnionManager::sc_family_refuse_join);
    listen(&Zan_UnionManager::sc_family_kick);
    listen(&Zan_UnionManager::sc_family_leave);
    listen<FamilyCreateConsumeReply>([this](const auto& reply) { foundingCost_ = reply; });
    listen(&Zan_UnionManager::sc_family_request_list);
    listen<FamilyInviteResult>(
        [](const auto& reply) { Zan_Message::showResult(familyInviteTexts, reply.result); });
}

void Zan_UnionManager::listenForUnionLife() {
    listen<FamilyUpdate>([this](const auto& push) { takeUnion(push); });
    listen<FamilyChangeNoticeResult>([this](const auto& reply) {
        // Only the one text is replaced, so the rest of the union's record needs no reload. A
        // refusal changes nothing.
        if (reply.succeeded()) info_.notice = reply.value.now;
    });
    listen<FamilyChangeSloganResult>([this](const auto& reply) {
        if (reply.succeeded()) info_.slogan = reply.value.now;
    });

    listen(&Zan_UnionManager::sc_family_get_member_power);
    listen(&Zan_UnionManager::sc_family_change_member_power);
    listen(&Zan_UnionManager::sc_family_owner_impeach);
    listen<FamilyImpeachListReply>([this](const auto& reply) { impeachable_ = reply.value; });

    listen(&Zan_UnionManager::sc_family_worship_limit);
    listen<FamilyWorshipInfoReply>([this](const auto& reply) { worships_ = reply; });
    listen<FamilyPersonalWorshipUpdate>([this](const auto& push) { worships_.personalTimes = push.value; });
    // This push has no personal count, so the two fields are set singly and personalTimes is kept.
    listen<FamilyUnionWorshipUpdate>([this](const auto& push) {
        worships_.unionTimes = push.unionTimes;
        worships_.reward = push.reward;
    });

    listen<FamilyDonateSummaryReply>([this](const auto& reply) { donateSummary_ = reply.lines; });
    listen<FamilyDonateContributeReply>([this](const auto& reply) {
        // Keyed by role id: a newer answer for the same member replaces the older one.
        if (reply.succeeded()) donations_[reply.value.roleID] = reply.value;
    });
}

// Updates the stored member in place; an id that isn't in the union changes nothing.
void Zan_UnionManager::setLocalTime(uint32_t roleID, uint32_t time) {
    for (Vey_FamilyMember& member : info_.members) {
        if (member.roleID == roleID) member.localTime = time;
    }
}

// Null when the player isn't among the stored members. updateMembers and sc_family_leave use that
// to tell whether he is still in the union.
const Vey_FamilyMember* Zan_UnionManager::getMyFamilyInfo() const {
    return info_.getMemberByUID(Zan_RoleData::getInstance()->getUID());
}

uint16_t Zan_UnionManager::ownServerID() {
    return Zan_ServerList::m_nSelectServerid;
}

// Finding a union.

std::vector<Vey_FamilySummary>* Zan_UnionManager::listOf(UnionListKind kind) {
    // Null for a kind that has no stored list, so callers test the pointer before they clear or
    // fill it.
    if (kind == UnionListKind::thisServer) return &serverUnions_;
    return kind == UnionListKind::allServers ? &allUnions_ : nullptr;
}

// Changes the titles in the stored members without waiting for a new record. The tests run in this
// order so that a new leader who is the player himself ends up as leader.
void Zan_UnionManager::handOverLeadership(uint32_t newLeader) {
    const uint32_t own = Zan_RoleData::getInstance()->getUID();
    for (Vey_FamilyMember& member : info_.members) {
        if (member.roleID == own) member.familyTitle = UnionTitle::member;
        if (member.roleID == newLeader) member.familyTitle = UnionTitle::leader;
    }
    // The powers held so far went with the old title; the list stays empty until it is filled
    // again.
    powers_.clear();
}

const std::vector<Vey_FamilySummary>& Zan_UnionManager::getListOf(UnionListKind kind) const {
    // Unlike listOf, this always has a list to return: a kind other than allServers gets this
    // server's.
    return kind == UnionListKind::allServers ? allUnions_ : serverUnions_;
}

void Zan_UnionManager::appendOwnUnionBelow(UnionListKind kind, int32_t shown) {
    const int32_t rank = kind == UnionListKind::allServers ? info_.crossRank : info_.rank;
    // With 10 rows shown, rank 10 is already among them and nothing is added, while rank 11 puts
    // the own union below them.
    if (rank <= shown) return;
    if (auto* list = listOf(kind)) list->push_back(ownSummary());
}

void Zan_UnionManager::cs_family_get_list(int start, uint16_t count, UnionListKind kind) {
    // A first page starts from an empty list, while a later page leaves the old rows in place
    // until its reply comes. A negative start, such as -10, counts as the first page and is sent
    // as 0.
    if (auto* list = listOf(kind); list && start <= 0) list->clear();
    send(FamilyGetList{kind, static_cast<uint16_t>(std::max(start, 0)), count});
}

void Zan_UnionManager::sc_family_get_list(const FamilyGetListReply& reply) {
    // Taken from an empty page too, so that the end is known even when the rows stay as they were.
    isListEnd_ = reply.isListEnd;
    // Past the last page, the one before it stays on show.
    if (auto* list = listOf(reply.kind); list && !reply.unions.empty()) *list = reply.unions;
}

void Zan_UnionManager::sc_family_search_by_family_name(const FamilySearchResult& reply) {
    if (!reply.succeeded()) return showUnionRefusal(FamilyTextBase::search, reply.result);
    // The hits take the place of this server's list, so markRequested finds them there as well.
    serverUnions_ = reply.value;
    isListEnd_ = endOfSearch;
}

// Founding, joining and leaving.

void Zan_UnionManager::sc_family_get_info(const FamilyGetInfoReply& reply) {
    // The flag and the union's record both have to be in place before followUnionTalk, which reads
    // the two together.
    info_.isHasUnion = !reply.noUnion;
    takeUnion(reply.info);
    followUnionTalk();
    coolDownEnd_ = reply.coolDownEnd;
    // Without a union the player needs the founding cost and unions to choose from; with one, his
    // powers and the worship figures.
    if (reply.noUnion) {
        cs_family_create_consume();
        cs_family_get_list(0, firstPageRows, UnionListKind::thisServer);
    } else {
        cs_family_get_member_power();
        cs_family_worship_limit();
        cs_family_worship_info();
    }
}

void Zan_UnionManager::sc_family_create(const FamilyCreateResult& reply) {
    info_.isHasUnion = reply.result == FamilyCreateResult::founded;
    // The founder has every power at once, without asking the server for them.
    if (info_.isHasUnion) powers_ = allUnionPowers;
    takeUnion(reply.info);
    followUnionTalk();
    coolDownEnd_ = reply.coolDownEnd;
}

// Looks in this server's list alone; a union that isn't in it is passed over.
void Zan_UnionManager::markRequested(uint32_t familyID, bool requested) {
    if (auto* summary = findBy(serverUnions_, &Vey_FamilySummary::familyID, familyID)) {
        summary->isRequest = requested;
    }
}

void Zan_UnionManager::sc_family_request_join(const FamilyRequestJoinResult& reply) {
    // Stored before the result is checked, so a refusal brings its waiting time along too.
    coolDownEnd_ = reply.coolDownEnd;
    if (reply.result != 0) return showUnionRefusal(FamilyTextBase::requestJoin, reply.result);
    // For the player's own request only the mark on the union changes. Otherwise someone else has
    // applied, and the list of applicants is fetched again.
    if (reply.isSelf) return markRequested(reply.familyID, true);
    cs_family_request_list();
}

void Zan_UnionManager::sc_family_cancel_join(const FamilyCancelJoinResult& reply) {
    if (reply.isSelf) return markRequested(reply.familyID, false);
    if (reply.result == 0) cs_family_request_list();
}

void Zan_UnionManager::cs_family_agree_join(uint32_t roleID) {
    // dropAnsweredRequest finds the answered applicant by this id, for acceptance and refusal
    // alike.
    lastRequestID_ = roleID;
    send(FamilyAgreeJoin{roleID});
}

void Zan_UnionManager::cs_family_refuse_join(uint32_t roleID) {
    lastRequestID_ = roleID;
    send(FamilyRefuseJoin{roleID});
}

void Zan_UnionManager::dropAnsweredRequest() {
    const auto answered = std::ranges::find(requests_, lastRequestID_, &Vey_FamilyReuest::roleID);
    // The applicant may be gone already, for instance after the list was cleared or fetched anew,
    // and erasing at end() is undefined.
    if (answered != requests_.end()) requests_.erase(answered);
}

// The requests and the impeachment list were the old union's.
void Zan_UnionManager::takeUnion(const Vey_FamilyInfo& info) {
    // Compared before the update, while info_ still has the old id. Going from union 5 to 7 clears
    // both lists; a fresh record of union 5 keeps them.
    if (info.familyID != info_.familyID) {
        requests_.clear();
        impeachable_.clear();
    }
    info_.update(info);
}

// Membership is read from the new member list, so the order matters: first the record, then the
// flag, then the talk, which depends on both.
void Zan_UnionManager::updateMembers(const Vey_FamilyInfo& info) {
    takeUnion(info);
    info_.isHasUnion = getMyFamilyInfo() != nullptr;
    followUnionTalk();
}

// The chat asks for the union's talk at login; the lines of a union that the player has left are not the
// talk of the next one, which is asked for when he comes into it.
void Zan_UnionManager::followUnionTalk() {
    // No union counts as 0, whatever id the record still has.
    const uint32_t now = info_.isHasUnion ? info_.familyID : 0;
    const std::optional<uint32_t> before = std::exchange(talkUnionID_, now);
    // The first call only records the union, as there is nothing to compare it with. After that, 0
    // to 7 and 7 to 9 report true, 7 to 0 reports false, and 7 to 7 reports nothing.
    if (!before || *before == now) return;
    unionTalkChanged(now != 0);
}

void Zan_UnionManager::sc_family_agree_join(const FamilyAgreeJoinResult& reply) {
    // An application that no longer exists leaves the list just like an accepted one, though its
    // text is still shown below.
    if (reply.succeeded() || reply.result == familyApplicationGone) dropAnsweredRequest();
    if (!reply.succeeded()) {
        return showUnionRefusal(FamilyTextBase::agreeJoin, reply.result, familyAgreeJoinFailures);
    }
    // An applicant hears of his acceptance whenever the leader gives it: that word closes none of his boxes.
    if (reply.value.flag != acceptedApplicant) Zan_Message::removeALLMessage();
    updateMembers(reply.value.now);
}

void Zan_UnionManager::sc_family_refuse_join(const FamilyRefuseJoinResult& reply) {
    if (!reply.succeeded()) return showUnionRefusal(FamilyTextBase::refuseJoin, reply.result);
    Zan_Message::removeALLMessage();
    // Refusing adds no member, so the request is the only thing to take out and the union's record
    // stays.
    dropAnsweredRequest();
}

void Zan_UnionManager::sc_family_kick(const FamilyKickResult& reply) {
    if (!reply.succeeded()) return showUnionRefusal(FamilyTextBase::kickOrLeave, reply.result);
    // Serves both sides of a kick: if the player himself is missing from the new members, he loses
    // the union here.
    updateMembers(reply.value.now);
}

void Zan_UnionManager::sc_family_leave(const FamilyLeaveResult& reply) {
    if (!reply.succeeded()) {
        return showUnionRefusal(FamilyTextBase::kickOrLeave, reply.result, familyLeaveFailures);
    }
    takeUnion(reply.value.now);
    // Can only clear the flag: when another member leaves, the player is still listed and it stays
    // as it was.
    if (!getMyFamilyInfo()) info_.isHasUnion = false;
    followUnionTalk();
}

// Powers and worship.

void Zan_UnionManager::sc_family_get_member_power(const FamilyGetMemberPowerReply& reply) {
    powers_ = reply.value;
    // Checked after the new powers are stored. The applicants are fetched only for someone who may
    // add members.
    if (hasPower(UnionPower::addMember)) cs_family_request_list();
}

void Zan_UnionManager::cs_family_change_member_power(uint32_t roleID, UnionAppointment appointment) {
    send(FamilyChangeMemberPower{roleID, appointment});
}

void Zan_UnionManager::sc_family_change_member_power(const FamilyChangeMemberPowerResult& reply) {
    // Success changes nothing here; only a refusal is shown.
    if (reply.result != 1) showUnionRefusal(FamilyTextBase::changeMemberPower, reply.result);
}

void Zan_UnionManager::sc_family_owner_impeach(const FamilyOwnerImpeachResult& reply) {
    if (reply.result != 1) return showUnionRefusal(FamilyTextBase::impeach, reply.result);
    Zan_Message::showMessage(getText("50000050"));
    // An impeachment can change what the player may do, so his powers are asked for again, and
    // their reply may in turn fetch the applicants.
    cs_family_get_member_power();
}

void Zan_UnionManager::cs_family_worship_limit() {
    logInfo("OrzDataRequest");
    send(FamilyWorshipLimit{});
}

void Zan_UnionManager::sc_family_worship_limit(const FamilyWorshipLimitReply& reply) {
    // Stored before the log line, so that it reports the limits just received.
    worshipLimits_ = reply;
    logInfo("OrzData:{} {} {}", getPWorshipLimit(), getTWorshipLimit(), getOrzUpdateCost());
}
