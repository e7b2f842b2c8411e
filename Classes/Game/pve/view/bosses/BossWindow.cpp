/*
 * Reports reach the player by message: the constructor registers this event's message ids, and an
 * arrival of one of them replaces the window with the report on the last or the current fight. The
 * record is looked up anew at each call, so no copy of it can go stale.
 */
#include "Game/pve/view/bosses/BossWindow.h"

#include "Game/pve/data/BossRules.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/bosses/Zan_NodeHuLaoPreReport.h"
#include "Game/ui/Zan_Message.h"

BossWindow::BossWindow(const BossEvent& event) : event_(event) {
    onArrival({event.idOf<BossNoReport>(), event.idOf<BossBeatenReport>(), event.idOf<BossSurvivedReport>()},
              [this] { showReport(BossReport::last); });
    onArrival({event.idOf<BossNoHarmList>(), event.idOf<BossHarmList>()},
              [this] { showReport(BossReport::current); });
}

Zan_EventData& BossWindow::record() const {
    return Zan_EventManager::getInstance()->getEvenlist().of(event_);
}

bool BossWindow::isFighting() const {
    return isFightRunning(event_, record());
}

int BossWindow::functionType() const {
    return event_ == huLaoEvent ? FunctionType::huLao : FunctionType::nanMan;
}

// The request for the last report carries the record's curSaveInfoID, the other carries nothing.
// Neither waits for an answer.
void BossWindow::askForReport(BossReport report) const {
    if (report == BossReport::current) return event_.send(BossCurInfo{});
    event_.send(BossLastInfo{record().curSaveInfoID});
}

void BossWindow::showReport(BossReport report) {
    Zan_Message::removeALLMessage();
    replaceLayer(make<Zan_NodeHuLaoPreReport>(event_, report), BackStack::keep);
}
