/*
 * Ties the battle table of the mail data to three plain functions: its unread count, the request
 * for its list and the reply ids.
 */
#include "Game/player/data/battleReports.h"

#include "Game/social/data/MailMessages.h"
#include "Game/social/data/Zan_MailData.h"

int unreadBattleReports() {
    return Zan_MailData::getInstance()->queryMailUnRead(kmMailsTableBattle);
}

void askBattleReports() {
    Zan_MailData::getInstance()->cs_hist_get_list(kmMailsTableBattle);
}

std::span<const MessageId> battleReportReplies() {
    // Static, so that the returned span stays valid after the call.
    static constexpr MessageId replies[] = {HistUnreadNum::id, HistGetListReply::id};
    return replies;
}
