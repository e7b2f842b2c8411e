#include "Game/events/view/EventEntries.h"

#include "Game/events/Vey_SpriteKingInterface.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/data/Vey_DailyRewardDataManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/ui/Zan_Message.h"

bool Vey_NodeSpriteKingEntry::hasNews() const {
    const Zan_MoneySignEmperor& emperor = Zan_MoneyEevntManager::getInstance()->getSignEmperor();
    return emperor.getIsHasEmperor() && emperor.isSign == Zan_MoneySignEmperor::Sign::due;
}

void Vey_NodeSpriteKingEntry::open() {
    if (!Zan_MoneyEevntManager::getInstance()->getSignEmperor().getIsHasEmperor()) {
        findEntrance<Vey_SpriteKingInterface>()->removeAllGerdata();
        return Vey_FunctionEntranceWnd::open();
    }
    fetchMonstersAndOpen(findEntrance<Vey_PerfectRaceInterface>()->getKingID());
}

void Vey_NodeSpriteKingEntry::fetchMonstersAndOpen(uint32_t kingID) {
    constexpr float waitSeconds = 30;
    Zan_Message::showWait(waitSeconds);
    // The interface, registered first, hears the reply first, so that the window opens on the new team.
    Vey_SpriteKingInterface* emperor = findEntrance<Vey_SpriteKingInterface>();
    emperor->SocketRegist();
    onArrival({gerViewOtherDtlReplyId}, [this] {
        Zan_Message::removeALLMessage();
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

int Vey_AchievementEntry::getCount() const {
    constexpr int most = 99;
    const auto* tasks = findEntrance<Vey_TaskSystemInterface>();
    return tasks ? std::min(most, static_cast<int>(tasks->getAchievementCompleteCount())) : 0;
}

Vey_DailyEntry::Vey_DailyEntry() : Vey_NodeHoverEntry(FunctionType::dailyRewards) {
    redrawOn({SignRewardInfoReply::id});
}

int Vey_DailyEntry::getCount() const {
    return Vey_DailyRewardDataManager::getInstance()->getIsGetSignReward() ? 0 : 1;
}
