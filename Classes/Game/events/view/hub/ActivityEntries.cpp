/*
 * Gives the buttons of the hub's strip their counts, sparkle, faces and taps on top of the shared
 * entry class. The counts are worked out from the data managers when asked for, and their entries
 * name the replies that call for a redraw. A server's entry holds just the activity's id and looks
 * the activity up again at a tap, so it follows a list that has changed since. Its page reaches
 * the hub at once or by way of a reply.
 */
#include "Game/events/view/hub/ActivityEntries.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/events/Vey_ConfigActivatyInterface.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/Vey_ActivatyManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "engine/platform/Settings.h"
#include "engine/render/Pictures.h"

constexpr std::string_view activityIconSheet = "btn_2.plist";

Vey_NodeChangeCoinEntry::Vey_NodeChangeCoinEntry() : Vey_NodeSubActivatyEntry(FunctionType::coinExchange) {
    redrawOn({RoleBuyEnergyResult::id, RoleMultiBuyEnergyResult::id});
}

// With a limit of 5 and 2 purchases made, the count is 3.
int Vey_NodeChangeCoinEntry::getCount() const {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    return role->getNowBuyLimit(kBuyTimesType::coin) - role->getCoinBuyTimes();
}

Vey_NodeDemonTreasureEntry::Vey_NodeDemonTreasureEntry()
    : Vey_NodeSubActivatyEntry(FunctionType::kingTreasure) {
    redrawOn({TreaHouseListReply::id, TreaHouseExploreOneResult::id});
}

int Vey_NodeDemonTreasureEntry::getCount() const {
    return Zan_KingTreasuresEventManager::getInstance()->getFreeTimes();
}

bool Vey_NodeRecoveryEnergyEntry::hasNews() const {
    // The later windows may overlap: one of them that was looked at gives way to the next.
    constexpr int firstYieldingWindow = 2;
    // The first open window that does not yield decides, and with none open there is no news.
    // Windows 0 and 1 decide even when seen, so a seen one gives false at once. With 2 and 3 both
    // open and 2 seen, the loop goes on to 3, which sparkles if it is neither seen nor claimed.
    for (int index = 0; index < energyWindowCount; ++index) {
        const Zan_MoneyEventEnergy* window =
            Zan_MoneyEevntManager::getInstance()->getEventEnergyByIndex(index);
        if (!window->holds(serverTime())) continue;
        const bool seen = engine::settings().getBool(SettingKey::energyWindowSeen(index));
        if (seen && index >= firstYieldingWindow) continue;
        return !seen && window->isGet != Zan_MoneyEventEnergy::Claim::claimed;
    }
    return false;
}

Vey_NodeDedovodadeEntry::Vey_NodeDedovodadeEntry()
    : Vey_NodeSubActivatyEntry(FunctionType::dedovodade, "ccbfiles/obj_event_btn_16.ccbi") {
    // The rebuild asks allowShow again and so does not add this entry back. The hub is null while
    // another kind of window is the current one.
    timers().every("watchEnd", 1, [this] {
        if (hub() && entrance() && !entrance()->allowShow()) hub()->initFunctions();
    });
}

Vey_NodeConfigActivatyEntry::Vey_NodeConfigActivatyEntry(uint16_t activityID)
    : Vey_NodeSubActivatyEntry(FunctionType::configuredActivities), activityID_(activityID) {
    const Zan_MoneyEevntData* activity =
        Zan_MoneyEevntManager::getInstance()->getEventDataByActivityID(activityID);
    // An id that the list no longer has leaves the entry with the face of its layout.
    if (!activity) return;
    engine::loadSheet(activityIconSheet);
    // The server names the icon: one that the package lacks is the server's, and the entry keeps its own.
    const bool drawn = engine::hasPicture(activity->icon);
    if (!drawn) logInfo("no picture for the activity icon {}", activity->icon);
    showFace(drawn ? activity->icon : "", activity->name);
}

void Vey_NodeConfigActivatyEntry::onEntranceClicked() {
    Zan_MoneyEevntManager* activities = Zan_MoneyEevntManager::getInstance();
    const Zan_MoneyEevntData* activity = activities->getEventDataByActivityID(activityID_);
    // An activity without units has only its list data so far, so its details are asked for before
    // a page can be built.
    if (activity && activity->units.empty()) {
        activities->cs_activity_info(activityID_);  // The hub shows the reply.
    } else if (activity) {
        Zan_Message::removeALLMessage();
        if (auto* activities = findEntrance<Vey_ConfigActivatyInterface>(); activities && hub())
            hub()->setCurActivaty(activities->createFunctionDialog(activityID_));
    }
    Vey_ActivatyManager::getInstance()->lockEntry(this);
}
