/*
 * Keeps the records of the three event stages in step with the server. The constructor loads the
 * Hua Rong tables and registers the handlers, which write replies and pushes straight into
 * events_. Both bosses share one set of handlers, told apart by message id, and each adds those
 * for its own messages. Handlers hold references into events_, so the records must stay where they
 * are as long as the manager listens.
 */
#include "Game/pve/data/Zan_EventManager.h"

#include "Game/ui/Zan_Message.h"

namespace {

// Covers the part of the opening reply that both bosses share; the callers set the phase, box or
// open flag themselves.
void applyOpenState(Zan_EventData& boss, const BossOpenState& state) {
    boss.maxHp = state.maxHp;
    boss.bossLevel = state.bossLevel;
    boss.isBuffed = state.buffed == 1;
    boss.buffNum = state.buffNum;
    // Goes through the setter because buffNumYuanJun must change with the flag: 100 when on, 0
    // when off.
    boss.setIsOfflinePlay(state.offlinePlay == 1);
    boss.beginTime = state.beginTime;
}

void applyFightState(Zan_EventData& boss, const BossFightState& state) {
    boss.curHp = state.curHp;
    boss.curHarm = state.curHarm;
    boss.curRank = static_cast<uint16_t>(state.rank);
    boss.rebornTime = state.rebornTime;
}

void applyOfflinePlay(Zan_EventData& boss, const BossOfflinePlayResult& reply) {
    // A refusal leaves the flag and its bonus as they were.
    if (reply.result != 1) return Zan_Message::showResultBox("失败", bossOfflinePlayFailures, reply.result);
    Zan_Message::removeALLMessage();
    boss.setIsOfflinePlay(reply.on == 1);
}

void applyReport(Zan_EventLastReport& report, const BossBeatenReport& reply) {
    report.bossLevel = reply.bossLevel;
    report.interValSec = reply.secondsLived;
    report.bossMaxHp = reply.bossMaxHp;
    report.huaInfoList = reply.ranking;
    report.luckyRoleList = reply.luckyRoles;
}

// This report brings no ranking, so the lists of an earlier beaten boss are emptied rather than
// shown with this one.
void applyReport(Zan_EventLastReport& report, const BossSurvivedReport& reply) {
    report.bossLevel = reply.bossLevel;
    report.interValSec = reply.secondsLived;
    report.huaInfoList.clear();
    report.luckyRoleList.clear();
}

}  // namespace

Zan_EventManager::Zan_EventManager() {
    // The tables are the base part of Zan_EventData2, so they come first in the braces, followed
    // by the name. The other fields take their defaults.
    events_.huaRong = {HuaRongTables::load(), "无尽深渊"};
    listenToBoss(huLaoEvent);
    listenToHuLao();
    listenToBoss(nanManEvent);
    listenToNanMan();
    listenToHuaRong();
    listen(&Zan_EventManager::sc_event_online);
}

// Registers the handlers for messages that have the same layout for both bosses but an id of their
// own for each. The record is chosen once, here, and captured by reference.
void Zan_EventManager::listenToBoss(const BossEvent& event) {
    Zan_EventData& boss = events_.of(event);
    boss.eventID = event.eventID;
    boss.eventName = event.name;

    // Message is deduced from the parameter of the function passed in, and it also selects the id
    // to listen for. A new shared message therefore needs only one more call.
    const auto on = [&]<class Message>(void (*apply)(Zan_EventData&, const Message&)) {
        listen<Message>(event.idOf<Message>(), [&boss, apply](const Message& reply) { apply(boss, reply); });
    };
    on(applyFightState);
    on(applyOfflinePlay);
    // The plus sign turns the lambda into a function pointer. Without it Message couldn't be
    // deduced and the call wouldn't compile.
    on(+[](Zan_EventData& data, const BossOpenTimeReply& reply) { data.beginTime = reply.beginTime; });
    // Or-ing keeps a buff already bought when a later purchase fails.
    on(+[](Zan_EventData& data, const BossBuffResult& reply) { data.isBuffed |= reply.result == 1; });
    on(+[](Zan_EventData& data, const BossHarmList& reply) { data.harmList = reply.harms; });
    // Nobody has hit the boss of this fight: the list of the one before is not this one's.
    on(+[](Zan_EventData& data, const BossNoHarmList&) { data.harmList.clear(); });
    on(+[](Zan_EventData& data, const BossHpPush& push) { data.curHp = push.curHp; });
    on(+[](Zan_EventData& data, const BossBuffPush& push) { data.buffNum = push.buffNum; });
    on(+[](Zan_EventData& data, const BossRankPush& push) { data.curRank = push.rank; });
    listen<BossRebornResult>(event.idOf<BossRebornResult>(), [&boss, tag = event.tag](const auto& reply) {
        logInfo("sc_{}_reborn {}", tag, reply.result);
        // 0 means that the player may fight at once. A refused request leaves the waiting time
        // running.
        if (reply.result == 1) boss.rebornTime = 0;
    });
}

void Zan_EventManager::listenToHuLao() {
    Zan_EventData& boss = events_.huLao;
    listen<HuLaoOpenReply>([&boss](const auto& reply) {
        Zan_Message::removeALLMessage();
        boss.isOpen = reply.open == 1;
        applyOpenState(boss, reply.state);
    });
    listen<BossBeatenReport>([&boss](const auto& reply) { applyReport(boss.eventLastReport, reply); });
    // Registered without an id here, whereas listenToNanMan() passes its own for the same type;
    // otherwise the two bosses' reports would be mixed up.
    listen<BossSurvivedReport>([&boss](const auto& reply) { applyReport(boss.eventLastReport, reply); });
}

void Zan_EventManager::listenToNanMan() {
    Zan_EventData& boss = events_.nanMan;
    listen<NanManOpenReply>([&boss](const auto& reply) {
        boss.currentState = reply.phase;
        boss.gerTypeID = reply.gerTypeID;
        applyOpenState(boss, reply.state);
        boss.boxStatus = reply.boxStatus;
    });
    // One lambda serves both reports: the type of the reply picks the applyReport() overload. The
    // shared overloads don't set gerTypeID, so it is added afterwards.
    const auto applyNanManReport = [&boss](const auto& reply) {
        applyReport(boss.eventLastReport, reply);
        boss.eventLastReport.gerTypeID = reply.gerTypeID;
    };
    listen<NanManBeatenReport>(applyNanManReport);
    listen<BossSurvivedReport>(nanManEvent.idOf<BossSurvivedReport>(), applyNanManReport);
}

void Zan_EventManager::listenToHuaRong() {
    Zan_EventData2& run = events_.huaRong;
    listen<HronOpenTimeReply>([&run](const auto& reply) {
        run.beginTime = reply.beginTime;
        run.star = reply.star;
        run.isSelected = reply.selected == 1;
    });
    // Either of these two says that no run is under way, whatever floor an earlier one ended on.
    listen<HronOpenInfo>([&run](const auto& reply) {
        run.challengeTimes = reply.challengeTimes;
        run.bestScore = reply.bestScore;
        run.star = reply.star;
        // Marks the event as open, which sc_hron_info_on() relies on when it takes over a pass
        // reward.
        run.beginTime = 0;
        run.curDungeonNum = 0;
        run.isSelected = reply.selected == 1;
    });
    listen<HronClosedInfo>([&run](const auto& reply) {
        run.beginTime = reply.beginTime;
        run.curDungeonNum = 0;
    });
    // A refused choice doesn't release a difficulty that is already fixed.
    listen<HronSelectResult>([&run](const auto& reply) { run.isSelected |= reply.result == 1; });
    listen<HronPassReply>([&run](const auto& reply) {
        run.vipNeed = reply.vipNeed;
        run.levelNeed = reply.levelNeed;
    });
    listen<HronLastRankListReply>([&run](const auto& reply) {
        run.lastStar = reply.star;
        run.yesterdayList = reply.roles;
    });
    listen<HronCurRankListReply>([&run](const auto& reply) {
        run.curStar = reply.star;
        run.todayList = reply.roles;
    });
    listen<HronStopped>([&run](const auto& push) {
        run.bestScore = push.bestScore;
        run.rank = push.rank;
    });
    listen<HronSuccRewardResult>([&run](const auto& reply) {
        // Any other result leaves the reward waiting, so that it can be claimed again.
        if (reply.result == HronSuccRewardResult::claimed) run.isHaveSyccReward = 0;
    });
    listen(&Zan_EventManager::sc_hron_info_on);
    listen(&Zan_EventManager::sc_hron_buy);
}

// Replaces the whole standing of the run with the server's, including the lives left. It doesn't
// set beginTime, but reads what an earlier opening reply left there.
void Zan_EventManager::sc_hron_info_on(const HronRunState& reply) {
    Zan_EventData2& run = events_.huaRong;
    run.curDungeonNum = reply.floor;
    run.attackAdd = reply.attackAdd;
    run.hpAdd = reply.hpAdd;
    run.morale = reply.morale;
    run.dungeonIDs = reply.dungeonIDs;
    // A reward counts only while the event is open. With a beginTime other than 0, a passReward of
    // 3 is stored as 0.
    run.isHaveSyccReward = run.beginTime == 0 ? reply.passReward : 0;
    run.challengeTimes = reply.challengeTimes;
    run.lastFightResult = reply.lastFightResult;
}

void Zan_EventManager::sc_hron_buy(const HronBuyResult& reply) {
    // The buyer waits for minutes, so even a result without a text must end the wait.
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResultBox("购买失败", hronBuyFailures, reply.result);
    // The reply carries the new totals, so they replace the old values and are not added to them.
    // After a failure all three stay unchanged.
    events_.huaRong.morale = reply.morale;
    events_.huaRong.attackAdd = reply.attackAdd;
    events_.huaRong.hpAdd = reply.hpAdd;
}

// A push speaks of one event, so the other boss's flag keeps its value, and an unknown id changes
// neither.
void Zan_EventManager::sc_event_online(const BossOnlinePush& push) {
    if (push.eventID == huLaoEvent.eventID) isHulaoOnLine_ = push.online == 1;
    if (push.eventID == nanManEvent.eventID) isNanMOnLine_ = push.online == 1;
}
