/*
 * Redraws the airport button after the sign-up, unrequest and war end messages of each raid, and
 * marks it while any raid manager reports a sign-up or a war.
 */
#include "Game/raids/view/airport/Vey_FlyEntry.h"

#include "Game/raids/data/RaidManager.h"

Vey_FlyEntry::Vey_FlyEntry() : Vey_FunctionEntranceWnd(FunctionType::airport) {
    for (const RaidKind kind : raidKinds) {
        const RaidDescription& raid = RaidManager::of(kind).description();
        redrawOn({raid.sign.reply, raid.unrequest.reply, raid.warEndPush});
    }
}

bool Vey_FlyEntry::hasNews() const {
    return std::ranges::any_of(raidKinds, [](RaidKind kind) {
        const RaidManager& raid = RaidManager::of(kind);
        return raid.getIsSign() || raid.getIsInWar();
    });
}
