/*
 * Asks for notices by the highest id stored and adds those of the reply to what is already there.
 */
#include "Game/player/data/Zan_PublicNoticeData.h"

#include "Common/Lookup.h"

Zan_PublicNoticeData::Zan_PublicNoticeData() {
    listen(&Zan_PublicNoticeData::sc_message_notice);
}

void Zan_PublicNoticeData::cs_message_notice() {
    send(MessageNotice{getMaxNoticeId()});
}

std::string Zan_PublicNoticeData::getNotice(uint32_t id) const {
    const std::string* text = valueAt(notices_, id);
    return text ? *text : "";
}

void Zan_PublicNoticeData::sc_message_notice(const MessageNoticeReply& reply) {
    // With fewer than two ids the earlier content notice stays chosen.
    if (reply.idCount >= 2) contentNoticeId_ = reply.contentNoticeId;
    // A text already stored under an id is not replaced.
    for (const sNoticeInfo& notice : reply.notices) notices_.try_emplace(notice.noticeId, notice.text);
    topNotice_ = reply.topNotice.value_or("");
}
