/*
 * Decides when the boss and Hua Rong banners redraw and sparkle. Server messages trigger redraws,
 * and a boss banner also polls once a second until its boss stops or the day turns out to be
 * another one.
 */
#include "Game/pve/view/bosses/BossBanners.h"

#include "Game/player/data/MainSceneMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/ui/Zan_Message.h"

constexpr std::string_view bossTimer = "watchBoss";

BossBanner::BossBanner(int type, const BossEvent& event) : Vey_NodeBannerEntry(type), event_(event) {
    redrawOn({RoleUpdateLevel::id, event.idOf<BossOpenTimeReply>(), BossOnlinePush::id});
    onArrival({event.idOf<BossStopped>()}, [this] {
        timers().cancel(bossTimer);
        dirty();
    });
    timers().every(bossTimer, 1, [this] { watchBoss(); });
}

bool BossBanner::hasNews() const {
    const Zan_EventManager* events = Zan_EventManager::getInstance();
    return event_ == huLaoEvent ? events->getIsHulaoOnLine() : events->getIsNanMOnLine();
}

void BossBanner::watchBoss() {
    constexpr int64_t secondsPerDay = 86400;
    const int64_t begin = Zan_EventManager::getInstance()->getEvenlist().of(event_).beginTime;
    // Whole days are compared: a start at 86400 * 3 + 10 is day 3, so at 86400 * 4 the timer ends.
    // The news is still refreshed once below.
    if (begin / secondsPerDay != serverTime() / secondsPerDay) timers().cancel(bossTimer);
    showNews();
}

Vey_NodeLLTowerEntrance::Vey_NodeLLTowerEntrance() : BossBanner(FunctionType::huLao, huLaoEvent) {
    onArrival({HuLaoOpenReply::id}, [this] {
        Zan_Message::removeALLMessage();
        dirty();
    });
}

Vey_NodeAbssyEntry::Vey_NodeAbssyEntry() : Vey_NodeBannerEntry(FunctionType::huaRong) {
    redrawOn({RoleUpdateLevel::id});
}

bool Vey_NodeAbssyEntry::hasNews() const {
    const Zan_EventData2& run = Zan_EventManager::getInstance()->getEvenlist().huaRong;
    // Needs challenges left and no start time, so a run already begun does not sparkle.
    return run.challengeTimes != 0 && run.beginTime == 0;
}
