/*
 * Decides when the world hub's banners sparkle. Each constructor names the replies that redraw its
 * banner, and the base class then asks hasNews, which reads the managers' current data and not the
 * reply itself. A banner keeps no copy of that data, so a missed redraw leaves only the sparks out
 * of date. The two boss banners also run a timer, and the stone war banner polls.
 */
#include "Game/player/view/entries/BannerEntries.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/MainSceneMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/ui/Zan_Message.h"

constexpr std::string_view bossTimer = "watchBoss";

BossBanner::BossBanner(int type, const BossEvent& event) : Vey_NodeBannerEntry(type), event_(event) {
    // BossOnlinePush is shared by both bosses, so one push redraws both banners and each then asks
    // for its own boss.
    redrawOn({RoleUpdateLevel::id, event.idOf<BossOpenTimeReply>(), BossOnlinePush::id});
    onArrival({event.idOf<BossStopped>()}, [this] {
        timers().cancel(bossTimer);
        dirty();
    });
    timers().every(bossTimer, 1, [this] { watchBoss(); });
}

bool BossBanner::hasNews() const {
    // Any event other than huLaoEvent is answered with the Nan Man flag.
    const Zan_EventManager* events = Zan_EventManager::getInstance();
    return event_ == huLaoEvent ? events->getIsHulaoOnLine() : events->getIsNanMOnLine();
}

void BossBanner::watchBoss() {
    constexpr int64_t secondsPerDay = 86400;
    const int64_t begin = Zan_EventManager::getInstance()->getEvenlist().of(event_).beginTime;
    // Whole days are compared, not a span of 24 hours: a begin time of 86399 and a clock of 86400
    // are day 0 and day 1, which ends the timer. The sparks are still brought up to date on that
    // last tick.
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
    // With 2 challenges left and a begin time of 0 the banner sparkles; once a begin time is set
    // it does not, whatever is left.
    return run.challengeTimes != 0 && run.beginTime == 0;
}

Vey_PerfectRaceEntrance::Vey_PerfectRaceEntrance() : Vey_NodeBannerEntry(FunctionType::kingRace) {
    redrawOn({RoleUpdateLevel::id, raceInfoReplyId});
}

bool Vey_PerfectRaceEntrance::hasNews() const {
    return findEntrance<Vey_PerfectRaceInterface>()->getStep() != 0;
}

Vey_Node3v3Entry::Vey_Node3v3Entry() : Vey_NodeBannerEntry(FunctionType::match3v3) {
    redrawOn({TeamPkNewStatusReply::id});
}

bool Vey_Node3v3Entry::hasNews() const {
    return Zan_RoleData::getInstance()->getTeamPkTimes() != 0 &&
           findEntrance<Vey_3v3MatchInterface>()->isOpen();
}

Vey_NodeWorldWarEntry::Vey_NodeWorldWarEntry() : Vey_NodeBannerEntry(FunctionType::worldKing) {
    redrawOn({WorldKingInfoReply::id, WorldKingStageReply::id});
}

bool Vey_NodeWorldWarEntry::hasNews() const {
    return findEntrance<Vey_WorldKingInterface>()->isOpen();
}

Vey_NodeStoneWarEntry::Vey_NodeStoneWarEntry() : Vey_NodeBannerEntry(FunctionType::stoneWar) {
    // Polling ten times a second does not restart the sparks, because showNews acts only when the
    // answer changes.
    pollNews(0.1f);
}

bool Vey_NodeStoneWarEntry::hasNews() const {
    return Vey_StoneWarData::getInstance()->getRestAttackTimes() != 0;
}
