/*
 * Ties the command bar's buttons to the data they announce: the bag and the world hub show a mark,
 * the campaign and the adventure a number. The constructors subscribe to the replies that may
 * change the value, and the redraw reads it afresh through hasNews or getCount.
 */
#include "Game/player/view/entries/CommandEntries.h"

#include "Game/player/FeatureHooks.h"
#include "Game/player/data/ItemNews.h"
#include "Game/player/data/MonsterNews.h"
#include "Game/player/data/Zan_RoleData.h"

Vey_NodePackageEntry::Vey_NodePackageEntry() : Vey_NodeCommandEntrance(FunctionType::bag) {
    for (const MessageId id : newMonsterReplies()) redrawOn({id});
    for (const MessageId id : newItemReplies()) redrawOn({id});
}

bool Vey_NodePackageEntry::hasNews() const {
    // One mark serves both kinds: 0 new items and 1 new monster already light it.
    return newItemCount() + newMonsterCount() != 0;
}

Vey_NodeBigWorldEntry::Vey_NodeBigWorldEntry() : Vey_NodeCommandEntrance(FunctionType::worldHub) {
    for (const MessageId id : worldHub::news()) redrawOn({id});
}

bool Vey_NodeBigWorldEntry::hasNews() const {
    return worldHub::hasNews();
}

Vey_AbsolvedEntranceWnd::Vey_AbsolvedEntranceWnd()
    : Vey_NodeCommandEntrance(FunctionType::campaign, "ccbfiles/obj_function_entrance1_1.ccbi") {
    // The level reply is listed because a new level can unlock the button, and a locked one shows
    // no count.
    redrawOn({RoleBuyEnergyResult::id, RoleUpdateLevel::id, RoleUpdateEnergy::id});
}

int Vey_AbsolvedEntranceWnd::getCount() const {
    return Zan_RoleData::getInstance()->getEnergy();
}

Vey_AdventureEntranceWnd::Vey_AdventureEntranceWnd() : Vey_NodeCommandEntrance(FunctionType::adventure) {
    redrawOn({RoleBuyEnergyResult::id, RoleUpdateLevel::id, RoleUpdateDiscoveryTimes::id});
}

int Vey_AdventureEntranceWnd::getCount() const {
    // Zero hides the badge, so a locked adventure gives no number to direct callers of getCount
    // either.
    return isLocked() ? 0 : Zan_RoleData::getInstance()->getDiscoveryTimes();
}
