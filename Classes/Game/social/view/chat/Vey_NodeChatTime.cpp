/*
 * Fills a time row from its layout: the clock time, and the day beside it when chatDayStamp()
 * gives one.
 */
#include "Game/social/view/chat/Vey_NodeChatTime.h"

#include "Game/social/data/ChatTimeStamp.h"
#include "engine/nodes/Label.h"

Vey_NodeChatTime::Vey_NodeChatTime(int64_t time) {
    loadLayout("ccbfiles/obj_time_00.ccbi");
    time_->setText(chatClockTime(time));
    const std::string day = chatDayStamp(time, serverTime());
    // Today's stamp is the clock time alone, in the middle.
    date_->setText(day.empty() ? " " : day);
    // Needs the text set above, since the shift comes from the label's width: a label 60 wide is
    // moved to -30.
    if (day.empty()) time_->setPositionX(-time_->getContentSize().width / 2);
}

void Vey_NodeChatTime::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("m_pDate", date_);
    layout.member("m_pTime", time_);
}
