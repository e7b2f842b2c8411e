/*
 * Builds the union's windows behind a plain Zan_LayerWindow reference, so callers need only the
 * header and not the concrete classes. The create functions return a window that the caller still
 * has to put on screen, while openWorship does the switch itself by way of the hall.
 */
#include "Game/union/view/unionWindows.h"

#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/donation/Vey_LayerUnionTechnologyDonate.h"
#include "Game/union/view/hall/Zan_LayerUnionMain.h"
#include "Game/union/view/joining/Zan_LayerCreateUnionList.h"
#include "Game/union/view/log/Vey_LayerUnionLog.h"
#include "Game/union/view/manage/Zan_LayerUnionManager.h"
#include "Game/union/view/members/Zan_LayerMemberManager.h"
#include "Game/union/view/ranking/Zan_LayerUnionRankShow.h"
#include "Game/union/view/worship/Zan_LayerUnionOrz.h"

Ref<Zan_LayerWindow> createUnionList() {
    return make<Zan_LayerCreateUnionList>();
}

Ref<Zan_LayerWindow> createMemberManager(int tab) {
    return make<Zan_LayerMemberManager>(tab);
}

void setWillEnterType(Zan_LayerWindow& window, int tab) {
    auto* members = dynamic_cast<Zan_LayerMemberManager*>(&window);
    if (!members) return;
    // The tab is set before dirty(), so that the redraw already finds the new one.
    members->setWillEnterType(tab);
    members->dirty();
}

Ref<Zan_LayerWindow> createUnionManager() {
    return make<Zan_LayerUnionManager>();
}

Ref<Zan_LayerWindow> createNoticeChange() {
    return make<Zan_LayerUnionNoticeChange>();
}

Ref<Zan_LayerWindow> createUnionLog(std::vector<Vey_FamilyLogDtl> entries) {
    return make<Vey_LayerUnionLog>(std::move(entries));
}

Ref<Zan_LayerWindow> createUnionRanking(UnionListKind kind) {
    const Ref<Zan_LayerUnionRankShow> ranking = make<Zan_LayerUnionRankShow>();
    // No request goes out here: the list must have been fetched beforehand, or the ranking shows
    // whatever is held.
    ranking->setArray(Zan_UnionManager::getInstance()->getListOf(kind), kind);
    return ranking;
}

Ref<Zan_LayerWindow> createDonationRanking() {
    return make<Vey_LayerUnionTechnologyDonate>();
}

void openWorship(Node& entrance) {
    // An entrance outside a hall does nothing.
    if (auto* hall = entrance.findAncestor<Zan_LayerUnionMain>())
        hall->replaceLayer(make<Zan_LayerUnionOrz>(), BackStack::drop);
}
