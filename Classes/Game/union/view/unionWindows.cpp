#include "Game/union/view/unionWindows.h"

#include "Game/ui/notYetAvailable.h"
#include "Game/union/view/hall/Zan_LayerUnionMain.h"

Ref<Zan_LayerWindow> createUnionList() {
    notYetAvailable("Zan_LayerCreateUnionList");
    return nullptr;
}

Ref<Zan_LayerWindow> createMemberManager(int /*tab*/) {
    notYetAvailable("Zan_LayerMemberManager");
    return nullptr;
}

void setWillEnterType(Zan_LayerWindow& /*window*/, int /*tab*/) {}

Ref<Zan_LayerWindow> createUnionManager() {
    notYetAvailable("Zan_LayerUnionManager");
    return nullptr;
}

Ref<Zan_LayerWindow> createNoticeChange() {
    notYetAvailable("Zan_LayerUnionNoticeChange");
    return nullptr;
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
