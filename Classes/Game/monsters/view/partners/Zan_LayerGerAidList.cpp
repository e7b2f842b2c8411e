/*
 * Lists the monsters that can take one partner slot and shows the present partner apart from them.
 * A row's button calls cs_ger_standup or cs_ger_dequeue, which puts up the wait message and sends
 * the request. The window closes only when a reply reports success, and the opener is then reset;
 * after a failure it stays open.
 */
#include "Game/monsters/view/partners/Zan_LayerGerAidList.h"

#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/PartnerRules.h"
#include "Game/monsters/view/partners/Zan_NodeGerAidUnit.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"

namespace {

// Null both for a slot number without a lieutenant and for a slot that has no partner.
const GerData* partnerIn(int slot) {
    const LieutenantData* place = elementAt(Zan_TeamData::getInstance()->getLieutenants(), slot);
    return place ? place->getGer() : nullptr;
}

}  // namespace

Zan_LayerGerAidList::Zan_LayerGerAidList(int slot)
    : RowListWindow(partnerIn(slot) ? "SubItemPositionSign" : "SubItemPositionSign2"), slot_(slot) {
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_general_partnerlist.ccbi");
    const auto closeOnSuccess = [this](const auto& reply) {
        if (reply.result == teamSuccess) popLayer(Reset::yes);
    };
    listen<GerLieuStandupResult>(closeOnSuccess);
    listen<GerLieuDequeueResult>(closeOnSuccess);
    redrawOn(gerRemovals);
}

void Zan_LayerGerAidList::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("equip", partnerHolder_);
}

void Zan_LayerGerAidList::onEnter() {
    RowListWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
    setCommandBarVisible(true);
}

void Zan_LayerGerAidList::onResetWnd() {
    partnerHolder_->removeAllChildren();
    // The partner is looked up on each redraw and not kept, so the holder stays empty once he is
    // gone.
    if (const GerData* partner = partnerIn(slot_))
        addCentered(*partnerHolder_,
                    make<Zan_NodeGerAidUnit>(partner->gerID, Zan_NodeGerAidUnit::Role::partner));
    RowListWindow::onResetWnd();
}

std::vector<uint64_t> Zan_LayerGerAidList::listedIds() {
    return partnerCandidates();
}

Ref<Node> Zan_LayerGerAidList::makeRow(uint64_t uid) {
    return make<Zan_NodeGerAidUnit>(uid, Zan_NodeGerAidUnit::Role::candidate);
}

// The slot goes out as position(), which counts from 1: slot_ 0 is sent as 1. The same holds for
// cs_ger_dequeue.
void Zan_LayerGerAidList::cs_ger_standup(uint64_t uid) {
    Zan_Message::showWait();
    Zan_TeamData::getInstance()->cs_ger_lieu_standup(position(), uid);
}

void Zan_LayerGerAidList::cs_ger_dequeue(uint64_t uid) {
    Zan_Message::showWait();
    Zan_TeamData::getInstance()->cs_ger_lieu_dequeue(position(), uid);
}
