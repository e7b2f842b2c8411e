/*
 * Works out what the home page's event buttons show and what the emperor's button does when
 * pressed. Badges are computed from the data stores each time they are asked for, so the buttons
 * keep no counts of their own. The task and daily buttons name the messages after which they
 * redraw. The emperor's button opens in two steps, because its window needs the monsters that the
 * server sends first.
 */
#include "Game/events/view/EventEntries.h"

#include "Common/text/Format.h"
#include "Game/events/Vey_SpriteKingInterface.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/data/Vey_DailyRewardDataManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/data/raceKing.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"

// Until the emperor's info has arrived the sign state is unknown, so the button stays unmarked.
bool Vey_NodeSpriteKingEntry::hasNews() const {
    const Zan_MoneySignEmperor& emperor = Zan_MoneyEevntManager::getInstance()->getSignEmperor();
    return emperor.getIsHasEmperor() && emperor.isSign == Zan_MoneySignEmperor::Sign::due;
}

// Without an emperor there is no team to fetch: the monsters left from an earlier one are dropped
// and the window opens at once. Otherwise it opens only when the reply arrives.
void Vey_NodeSpriteKingEntry::open() {
    if (!Zan_MoneyEevntManager::getInstance()->getSignEmperor().getIsHasEmperor()) {
        findEntrance<Vey_SpriteKingInterface>()->removeAllGerdata();
        return Vey_FunctionEntranceWnd::open();
    }
    fetchMonstersAndOpen(raceKingID());
}

void Vey_NodeSpriteKingEntry::fetchMonstersAndOpen(uint32_t kingID) {
    constexpr float waitSeconds = 30;
    Zan_Message::showWait(waitSeconds);
    // The interface, registered first, hears the reply first, so that the window opens on the new team.
    Vey_SpriteKingInterface* emperor = findEntrance<Vey_SpriteKingInterface>();
    emperor->SocketRegist();
    onArrival({gerViewOtherDtlReplyId}, [this] {
        Zan_Message::removeALLMessage();
        // Makes the listener serve one reply only; otherwise a later reply with this id would open
        // the window again.
        stopListening(gerViewOtherDtlReplyId);
        Vey_FunctionEntranceWnd::open();
    });
    emperor->cs_ger_view_other_dtl(kingID, 0);
}

Vey_NodeTaskEntry::Vey_NodeTaskEntry() : Vey_NodeHoverEntry(FunctionType::tasks) {
    redrawOn({TaskGetInfoReply::id, TaskOperateReply::id, TaskNotifyChange::id});
}

int Vey_NodeTaskEntry::getCount() const {
    return static_cast<int>(findEntrance<Vey_TaskSystemInterface>()->getComplateTaskCount());
}

// Gives 0 while the achievements' interface is not found, and at most 99: 120 completed ones show
// as 99.
int Vey_AchievementEntry::getCount() const {
    constexpr int most = 99;
    const auto* tasks = findEntrance<Vey_TaskSystemInterface>();
    return tasks ? std::min(most, static_cast<int>(tasks->getAchievementCompleteCount())) : 0;
}

Vey_DailyEntry::Vey_DailyEntry() : Vey_NodeHoverEntry(FunctionType::dailyRewards) {
    redrawOn({SignRewardInfoReply::id});
}

namespace {

/// Where the calendar picture has its red band and its page, from its bottom left corner.
constexpr engine::Point calendarBand{44, 58};
constexpr engine::Point calendarPage{44, 33};

// The anchor is the label's middle, so a text of one digit or two stays centred on the given
// point. The picture owns the label; the returned pointer is only for changing it.
engine::Label* calendarText(engine::Node& picture, float fontSize, engine::Point at, engine::Color colour) {
    engine::Label* text = picture.addChild(make<engine::Label>("", fontSize));
    text->setBold(true);
    text->setAnchor({0.5f, 0.5f});
    text->setPosition(at);
    text->setColor(colour);
    return text;
}

}  // namespace

// Can run repeatedly: the labels are created on the first pass, and later passes only renew their
// text.
void Vey_DailyEntry::onResetWnd() {
    Vey_NodeHoverEntry::onResetWnd();
    if (!month_) {
        constexpr float monthSize = 11, daySize = 26;
        constexpr engine::Color ink{52, 40, 36};
        month_ = calendarText(*icon_, monthSize, calendarBand, engine::colors::white);
        day_ = calendarText(*icon_, daySize, calendarPage, ink);
    }
    // The day that the sign-in counts is the server's.
    const std::tm today = engine::localTime(serverTime());
    // tm_mon counts from 0, so January needs the 1 added; tm_mday already starts at 1.
    month_->setText(shown::count(today.tm_mon + 1) + "月");
    day_->setText(shown::count(today.tm_mday));
}

int Vey_DailyEntry::getCount() const {
    return Vey_DailyRewardDataManager::getInstance()->getIsGetSignReward() ? 0 : 1;
}
