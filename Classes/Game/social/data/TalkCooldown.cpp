/*
 * Measures the pause by the server's clock; when the table has no row, the limit stays 0.
 */
#include "Game/social/data/TalkCooldown.h"

#include "Common/net/Messaging.h"
#include "Common/xml/Table.h"

TalkCooldown::TalkCooldown() {
    const Zan_XmlNode table = readDocument("xml/talk_interval.xml");
    const auto rows = table.queryNodesByName("talk|talk");
    if (!rows.empty()) rows.front()->read("limit", limitSeconds_);
}

int64_t TalkCooldown::getLeftCDTime() const {
    // A limit of 10, a last send at 1000 and a server time of 1015 give -5.
    return int64_t{limitSeconds_} + lastSendTime_ - serverTime();
}

void TalkCooldown::restartCooldown() {
    lastSendTime_ = serverTime();
}
