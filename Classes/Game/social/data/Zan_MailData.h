// The mailbox: five tables of mails and battle reports, and what the player can do with them. A table
// number that is none of the five is logged, and reads as an empty table that cannot be fetched.
#pragma once

#include <map>
#include <set>

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/social/data/MailMessages.h"
#include "Game/social/data/Zan_MailsOperator.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/data/Markup.h"

class Zan_MailData : public Singleton<Zan_MailData>, private MessageListener {
public:
    Zan_MailData();

    static std::string convertToRbfString(std::string_view text) { return bracesToAngles(text); }

    int queryMailTotalUnRead() const;
    int queryMailUnRead(kmMailsTable table) const;
    /// Whether any table but those of the battle reports has unread mail.
    bool hasUnreadMail() const;

    /// The newest first.
    const std::vector<sMailCell>& getMails(kmMailsTable table) const;
    const sMailCell* queryMail(uint64_t mailID) const;
    /// The personal table when none holds the mail.
    kmMailsTable queryMailTabel(uint64_t mailID) const;
    /// The rich text of the mail's row; empty when there is no such mail.
    std::string queryMailRbfContent(uint64_t mailID) const;
    void removeMail(uint64_t mailID);

    void cs_mail_unread_num() { send(MailUnreadNum{}); }

    // These two fetch a table once, and after that only while it has unread mail.
    void cs_mail_info(kmMailsTable table);
    void cs_hist_get_list(kmMailsTable table);
    // The next page of a table that is not empty.
    void cs_mail_more(kmMailsTable table);
    void cs_hist_more(kmMailsTable table);

    void cs_mail_draw_reward(uint64_t mailID);
    void cs_mail_delete(uint64_t mailID);
    void cs_mail_new(sNewMail mail);
    void cs_mail_agree_friend(uint64_t mailID);
    void cs_mail_invite_operate(uint64_t mailID, MailInviteAnswer answer);
    void cs_hist_replay(uint64_t mailID, kmMailsTable table);

private:
    void sc_mail_info(MailInfoReply&& reply);
    void sc_mail_more(MailMoreReply&& reply);
    void sc_mail_unread_num(const MailUnreadNumReply& reply) { setUnreadCounts(reply.value); }
    void sc_mail_draw_reward(const MailDrawRewardResult& reply);
    void sc_mail_delete(const MailDeleteResult& reply);
    void sc_mail_new(const MailNewResult& reply);
    void sc_mail_agree_friend(const MailAgreeFriendResult& reply);
    void sc_mail_invite_operate(const MailInviteOperateResult& reply);
    void sc_friend_remove_request(const FriendRemoveRequest&);
    void sc_hist_get_list(HistGetListReply&& reply);
    void sc_hist_more(HistMoreReply&& reply);
    void sc_hist_replay(const HistReplayResult& reply);
    void sc_hist_unreadNum(const HistUnreadNum& push);

    template <class Request>
    void fetchNewest(kmMailsTable table);
    /// Sends an act on a mail behind its wait box.
    void act(const auto& request);
    /// Whether the player still waited for the act's result (its box is taken away then).
    bool actAnswered();
    void setUnreadCounts(const MailUnreadCounts& counts);
    void answered(kmMailsTable table);

    std::array<Zan_MailsOperator, kmMailsTableBattle2> tables_;
    std::set<kmMailsTable> requested_;
    /// A table's list while it is awaited: unanswered, the table counts as never asked for.
    std::map<kmMailsTable, PendingRequest> fetching_;
    /// An act on a mail while its wait box stands.
    PendingRequest acting_;
    /// The mail of the last action, since no reply names it.
    uint64_t pendingID_ = 0;
    HistReplay replay_;
};
