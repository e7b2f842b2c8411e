/*
 * Keeps the player's mails and battle reports in tables filled from the server's replies, and
 * sends what he does with a single mail. fetchNewest decides from requested_ and the unread count
 * whether a list is asked for, and fetching_ undoes the note in requested_ when no answer comes.
 * Further pages are filed by the same handlers as the newest lists, sc_mail_info and
 * sc_hist_get_list. An act notes its mail in pendingID_ and goes out through act; its handler
 * learns from actAnswered whether to tell the result, and then, save for one result, removes the
 * mail.
 */
#include "Game/social/data/Zan_MailData.h"

#include "Common/Lookup.h"
#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/startBattle.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/MailTexts.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"

namespace {

// Table numbers start at kmMailsTableSystem, which is index 0. The array's type is deduced, const
// or not, so a query gets a table it can only read and a handler one it can change.
auto* findTable(auto& tables, kmMailsTable number) {
    auto* table = elementAt(tables, number - kmMailsTableSystem);
    if (!table) logInfo("table error！！！ {}", int{number});
    return table;
}

void sendAndWait(const auto& request) {
    send(request);
    Zan_Message::showWait();
}

BattleSetup::Names replayNames(const sMailCell* report) {
    // The report may have left its table while the replay was awaited; the names then stay empty.
    if (!report) return {};
    const std::string& player = Zan_RoleData::getInstance()->getName();
    // A record has its attacker on the "own" side, whoever watches it.
    if (report->flags & ReportFlag::defended) return {.opponent = player, .own = report->senderName};
    return {.opponent = report->senderName, .own = player};
}

}  // namespace

Zan_MailData::Zan_MailData() {
    listen(&Zan_MailData::sc_mail_info);
    listen(&Zan_MailData::sc_mail_more);
    listen(&Zan_MailData::sc_mail_unread_num);
    listen(&Zan_MailData::sc_mail_draw_reward);
    listen(&Zan_MailData::sc_mail_delete);
    listen(&Zan_MailData::sc_mail_new);
    listen(&Zan_MailData::sc_mail_agree_friend);
    listen(&Zan_MailData::sc_mail_invite_operate);
    listen(&Zan_MailData::sc_friend_remove_request);
    listen(&Zan_MailData::sc_hist_get_list);
    listen(&Zan_MailData::sc_hist_more);
    listen(&Zan_MailData::sc_hist_replay);
    listen(&Zan_MailData::sc_hist_unreadNum);
}

int Zan_MailData::queryMailTotalUnRead() const {
    int total = 0;
    for (const Zan_MailsOperator& table : tables_) total += table.getUnReadCount();
    return total;
}

int Zan_MailData::queryMailUnRead(kmMailsTable table) const {
    const Zan_MailsOperator* found = findTable(tables_, table);
    return found ? found->getUnReadCount() : 0;
}

bool Zan_MailData::hasUnreadMail() const {
    return queryMailUnRead(kmMailsTableSystem) > 0 || queryMailUnRead(kmMailsTablePerson) > 0 ||
           queryMailUnRead(kmMailsTableFriend) > 0;
}

const std::vector<sMailCell>& Zan_MailData::getMails(kmMailsTable table) const {
    // Static, since a reference to it is returned and has to outlive the call.
    static const std::vector<sMailCell> none;
    const Zan_MailsOperator* found = findTable(tables_, table);
    return found ? found->getMails() : none;
}

const sMailCell* Zan_MailData::queryMail(uint64_t mailID) const {
    // No null check is needed: queryMailTabel names only tables that exist, and falls back on the
    // personal one, where query finds nothing.
    return findTable(tables_, queryMailTabel(mailID))->query(mailID);
}

kmMailsTable Zan_MailData::queryMailTabel(uint64_t mailID) const {
    for (size_t index = 0; index < tables_.size(); ++index) {
        if (tables_[index].containsMail(mailID)) return static_cast<kmMailsTable>(kmMailsTableSystem + index);
    }
    return kmMailsTablePerson;
}

std::string Zan_MailData::queryMailRbfContent(uint64_t mailID) const {
    const sMailCell* mail = queryMail(mailID);
    return mail ? mailRowText(*mail) : "";
}

void Zan_MailData::removeMail(uint64_t mailID) {
    for (Zan_MailsOperator& table : tables_) table.remove(mailID);
}

// Fetching.

template <class Request>
void Zan_MailData::fetchNewest(kmMailsTable table) {
    const Zan_MailsOperator* found = findTable(tables_, table);
    if (!found) return;
    // insert tells whether the table was new to the set. A first call asks even with 0 unread; a
    // second asks with 3 unread, but returns below with 0.
    const bool firstTime = requested_.insert(table).second;
    if (!firstTime && found->getUnReadCount() < 1) return;
    PendingRequest& fetch = fetching_[table];
    fetch.hold(Zan_Message::usualWaitSeconds);
    // Runs when the wait ends without an answer: the next call then counts as a first one and asks
    // even with nothing unread.
    fetch.onLetGo([this, table] { requested_.erase(table); });
    // The list is newest first, so front() is the newest mail held; an empty table sends 0.
    sendAndWait(Request{table, found->getMails().empty() ? 0 : found->getMails().front().mailID});
}

void Zan_MailData::cs_mail_info(kmMailsTable table) {
    fetchNewest<MailInfo>(table);
}

void Zan_MailData::cs_hist_get_list(kmMailsTable table) {
    fetchNewest<HistGetList>(table);
}

// back() is the oldest mail held, from which the next page goes on. An empty table has none, so
// nothing is sent and no box is shown.
void Zan_MailData::cs_mail_more(kmMailsTable table) {
    if (const auto& mails = getMails(table); !mails.empty())
        sendAndWait(MailMore{table, mails.back().mailID});
}

// HistMore takes the mail before the table, MailMore the other way round.
void Zan_MailData::cs_hist_more(kmMailsTable table) {
    if (const auto& mails = getMails(table); !mails.empty())
        sendAndWait(HistMore{mails.back().mailID, table});
}

void Zan_MailData::setUnreadCounts(const MailUnreadCounts& counts) {
    // The shorter of the two sets the bound: surplus counts are ignored, and a table without one
    // keeps its old count.
    for (size_t index = 0; index < std::min(counts.size(), tables_.size()); ++index) {
        tables_[index].setUnReadCout(counts[index]);
    }
}

void Zan_MailData::sc_mail_info(MailInfoReply&& reply) {
    // Before the checks, since a refusal is an answer too and must end the wait for the table.
    answered(reply.table);
    Zan_Message::removeALLMessage();
    Zan_MailsOperator* table = reply.result == 1 ? findTable(tables_, reply.table) : nullptr;
    if (!table) return;
    if (reply.replace == 1) table->removeAll();
    table->insert(std::move(reply.mails));
    setUnreadCounts(reply.unread);
}

void Zan_MailData::sc_mail_more(MailMoreReply&& reply) {
    // replace is left at its default here, as an older page is to join the mails already held.
    sc_mail_info({.result = reply.result,
                  .table = reply.table,
                  .mails = std::move(reply.mails),
                  .unread = reply.unread});
}

void Zan_MailData::answered(kmMailsTable table) {
    // find, because operator[] would make an entry for a table that was never fetched.
    if (const auto fetch = fetching_.find(table); fetch != fetching_.end()) fetch->second.end();
}

void Zan_MailData::sc_hist_get_list(HistGetListReply&& reply) {
    answered(reply.table);
    // The loading scene asks for this too, and its boxes stay.
    if (runningSceneHas(Tag::mainScene)) Zan_Message::removeALLMessage();
    Zan_MailsOperator* table = findTable(tables_, reply.table);
    if (!table) return;
    if (reply.replace) table->removeAll();
    table->insertHist(std::move(reply.reports));
    table->setUnReadCout(reply.unread);
}

void Zan_MailData::sc_hist_more(HistMoreReply&& reply) {
    // Needed here too, because sc_hist_get_list leaves the boxes alone outside the main scene.
    Zan_Message::removeALLMessage();
    sc_hist_get_list({.table = reply.table, .reports = std::move(reply.reports), .unread = reply.unread});
}

// A new report comes when another player fights the player, whatever he waits for: it leaves the wait box.
void Zan_MailData::sc_hist_unreadNum(const HistUnreadNum& push) {
    // A count above 0 also lets fetchNewest ask for the table again.
    if (Zan_MailsOperator* table = findTable(tables_, push.table)) table->setUnReadCout(push.unread);
}

// Acting on a mail. Whatever the result, the mail has nearly always served its purpose. The result is told
// only while the player waits for it: one that comes after its wait box has gone finds him elsewhere, and
// what it changed is kept without a word.

void Zan_MailData::act(const auto& request) {
    send(request);
    acting_.await(Zan_Message::usualWaitSeconds);
}

bool Zan_MailData::actAnswered() {
    // The wait has run out already: a box that stands now belongs to something else and is left.
    if (!acting_.end()) return false;
    Zan_Message::removeALLMessage();
    return true;
}

void Zan_MailData::cs_mail_draw_reward(uint64_t mailID) {
    pendingID_ = mailID;
    act(MailDrawReward{mailID});
}

void Zan_MailData::sc_mail_draw_reward(const MailDrawRewardResult& reply) {
    // Kept in a variable because asking ends the wait: a second call would say that nobody waits.
    const bool awaited = actAnswered();
    // The one result that keeps the mail, as its reward is still to be drawn.
    if (reply.result == MailDrawRewardResult::noRoom) {
        if (awaited) Zan_Message::showMessage(getText("20000227"));
        return;
    }
    if (awaited && reply.result == MailDrawRewardResult::mailGone) {
        Zan_GameInfo::ShowWndTip("mail_rewardget_result.xml", reply.result, "关闭");
    }
    removeMail(pendingID_);
}

void Zan_MailData::cs_mail_delete(uint64_t mailID) {
    pendingID_ = mailID;
    act(MailDelete{mailID, queryMailTabel(mailID)});
}

void Zan_MailData::sc_mail_delete(const MailDeleteResult& reply) {
    if (actAnswered()) Zan_GameInfo::ShowWndTip("mail_delete_result.xml", reply.result, "关闭");
    removeMail(pendingID_);
}

void Zan_MailData::cs_mail_agree_friend(uint64_t mailID) {
    pendingID_ = mailID;
    act(MailAgreeFriend{mailID});
}

void Zan_MailData::sc_mail_agree_friend(const MailAgreeFriendResult& reply) {
    if (actAnswered()) Zan_GameInfo::ShowWndTipLite("mail_agree_friend_result.xml", reply.result);
    removeMail(pendingID_);
}

void Zan_MailData::sc_friend_remove_request(const FriendRemoveRequest&) {
    Zan_Message::removeALLMessage();
    Zan_Message::showMessage("拒绝成功");
    removeMail(pendingID_);
}

void Zan_MailData::cs_mail_invite_operate(uint64_t mailID, MailInviteAnswer answer) {
    pendingID_ = mailID;
    act(MailInviteOperate{mailID, answer});
}

void Zan_MailData::sc_mail_invite_operate(const MailInviteOperateResult& reply) {
    if (actAnswered()) Zan_Message::showResult(mailInviteTexts, reply.result);
    removeMail(pendingID_);
}

// Acts on no mail of the tables, so pendingID_ and acting_ stay out of it, and the result is told
// however late it comes.
void Zan_MailData::cs_mail_new(sNewMail mail) {
    sendAndWait(MailNew{std::move(mail)});
}

void Zan_MailData::sc_mail_new(const MailNewResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == MailNewResult::blocked) return Zan_Message::showMessage("发送失败，对方已屏蔽你！");
    Zan_GameInfo::ShowWndTipLite("mail_send_result.xml", reply.result);
}

void Zan_MailData::cs_hist_replay(uint64_t mailID, kmMailsTable table) {
    if (!findTable(tables_, table)) return;
    pendingID_ = mailID;
    // Both the request and the memory of it: sc_hist_replay reads the mail and the table back from
    // here.
    replay_ = {mailID, table};
    sendAndWait(replay_);
}

void Zan_MailData::sc_hist_replay(const HistReplayResult& reply) {
    Zan_Message::removeALLMessage();
    // Watching removes no report: the id is dropped, so a result that comes after this one does
    // not take it away.
    pendingID_ = 0;
    if (reply.result != 1) return Zan_Message::showMessage("该战报已过期，需要刷新页面");
    if (reply.fightCount == 0) return;
    startBattle(FightKind::replay, {.fight = reply.fight,
                                    .names = replayNames(queryMail(replay_.mailID)),
                                    .replayID = replay_.mailID,
                                    .table = replay_.table,
                                    .replayType = ReplayType::mail,
                                    .slideIn = true});
}
