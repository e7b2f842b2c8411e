#include "Game/union/view/unionWindows.h"

#include "Game/ui/notYetAvailable.h"
#include "Game/union/view/hall/Zan_LayerUnionMain.h"
#include "Game/union/view/joining/Zan_LayerCreateUnionList.h"
#include "Game/union/view/manage/Zan_LayerUnionManager.h"
#include "Game/union/view/members/Zan_LayerMemberManager.h"

Ref<Zan_LayerWindow> createUnionList() {
    return make<Zan_LayerCreateUnionList>();
}

Ref<Zan_LayerWindow> createMemberManager(int tab) {
    return make<Zan_LayerMemberManager>(tab);
}

void setWillEnterType(Zan_LayerWindow& window, int tab) {
    auto* members = dynamic_cast<Zan_LayerMemberManager*>(&window);
    if (!members) return;
    members->setWillEnterType(tab);
    members->dirty();
}

Ref<Zan_LayerWindow> createUnionManager() {
    return make<Zan_LayerUnionManager>();
}

Ref<Zan_LayerWindow> createNoticeChange() {
    return make<Zan_LayerUnionNoticeChange>();
}

Ref<Zan_LayerWindow> createUnionLog(std::vector<Vey_FamilyLogDtl> /*entries*/) {
    notYetAvailable("Vey_LayerUnionLog");
    return nullptr;
}

Ref<Zan_LayerWindow> createUnionRanking(UnionListKind /*kind*/) {
    notYetAvailable("Zan_LayerUnionRankShow");
    return nullptr;
}

Ref<Zan_LayerWindow> createDonationRanking() {
    notYetAvailable("Vey_LayerUnionTechnologyDonate");
    return nullptr;
}

void openWorship(Node& entrance) {
    if (!entrance.findAncestor<Zan_LayerUnionMain>()) return;
    notYetAvailable("Zan_LayerUnionOrz");
}
