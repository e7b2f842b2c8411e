/*
 * Shows monsters as rows, either as the collection with its tabs or as a picker, depending on the
 * row type given at construction. The type selects the layout, the candidates, the replies
 * listened to and the way the window closes. The factories add the place to fill or the rank-up
 * target after construction, and listedIds and placeToFill read them later. The rows find this
 * window through the host and picker interfaces it implements.
 */
#include "Game/monsters/view/list/Zan_NodeGerList.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/MonsterCandidates.h"
#include "Game/monsters/view/handbook/Zan_LayerShowPic.h"
#include "Game/monsters/view/list/Zan_LayerGerUnion.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

Ref<Zan_NodeGerList> Zan_NodeGerList::createStandUp(GerRowType layerType, int pos, bool forPartner) {
    const auto list = create(layerType);
    // Set only after the constructor has run, so constructor code must not rely on the place; the
    // same goes for the target in createMaterials.
    list->place_ = {pos, forPartner};
    return list;
}

Ref<Zan_NodeGerList> Zan_NodeGerList::createMaterials(uint16_t typeId, uint64_t uid) {
    const auto list = create(GerRowType::rankUpMaterial);
    list->targetTypeId_ = typeId;
    list->targetUid_ = uid;
    return list;
}

Zan_NodeGerList::Zan_NodeGerList(GerRowType layerType) : GerListWindow("scrollsize", layerType) {
    showRoleInfoPanel_ = true;
    loadLayout(isCollection() ? "ccbfiles/gui_main_generallist1.ccbi" : "ccbfiles/gui_main_generallist.ccbi");
    // The collection waits under other windows, whose changes to the line-up must not close it.
    if (layerType != GerRowType::standUp && layerType != GerRowType::standUpOrUnload) return;
    // Generic, because the line-up and partner replies are different types that share a result
    // field.
    const auto onStandUp = [this](const auto& reply) { closeOnSuccess(reply.result, Reset::yes); };
    listen<GerStandupResult>(onStandUp);
    listen<GerLieuStandupResult>(onStandUp);
    // Unloading pops without a reset, unlike the two stand-up replies above.
    listen<GerUnloadResult>([this](const auto& reply) { closeOnSuccess(reply.result, Reset::no); });
}

void Zan_NodeGerList::bind(LayoutBinder& layout) {
    GerListWindow::bind(layout);
    layout.member("now_show_node", count_);
    layout.member("Preson", monsterTab_);
    layout.member("nodePiece", pieceTools_);
    layout.member("m_pNodeGer", pieceBadge_);
    layout.member("m_pGerNumber", pieceCount_);
    layout.button("OnClickUnion", &Zan_NodeGerList::OnClickUnion);
    layout.button("onGerPicClicked", &Zan_NodeGerList::onGerPicClicked);
}

void Zan_NodeGerList::onEnter() {
    GerListWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

// Drawing

std::vector<uint64_t> Zan_NodeGerList::listedIds() {
    if (rowType() == GerRowType::rankUpMaterial)
        return Candidates::forMonsterRankUp(targetUid_, targetTypeId_);
    // Experience monsters appear in the collection only, not among the choices for a place or a
    // target.
    return Candidates::monsters({.withExperienceMonsters = isCollection()});
}

Ref<Node> Zan_NodeGerList::makeRow(uint64_t id) {
    const auto row = Zan_NodeGerUnit::create(id, rowType());
    // Only ever switches the head off. Passing canTouch_ straight through would turn heads back on
    // in rows whose type had disabled them in setUnitType.
    if (!canTouch_) row->setIsHeadCanClick(false);
    return row;
}

void Zan_NodeGerList::onResetWnd() {
    GerListWindow::onResetWnd();
    if (isCollection()) showTabs();
}

void Zan_NodeGerList::showTabs() {
    monsterTab_->setEnabled(false);
    pieceTools_->setVisible(false);
    count_->setText(std::string("数量") + shown::count(list_.getCount()));
    const int composable = ItemManager::getInstance()->getCanComposGerNum();
    // With nothing to compose the badge disappears; with 3 it shows and reads the count set below.
    pieceBadge_->setVisible(composable != 0);
    pieceCount_->setText(shown::count(composable));
}

void Zan_NodeGerList::reloadGer() {
    dirty();
    redrawIfDirty();
}

void Zan_NodeGerList::setTableTouch(bool enabled) {
    canTouch_ = enabled;
    list_.getTable()->setTouchEnabled(enabled);
    // Existing rows keep their old head setting, so a redraw is requested to have makeRow apply
    // the new one.
    dirty();
}

// Leaving

void Zan_NodeGerList::closeOnSuccess(uint8_t result, Reset reset) {
    // On a refusal the list stays open, so another monster can be picked.
    if (result != teamSuccess) return;
    Zan_Message::removeALLMessage();
    popLayer(reset);
}

void Zan_NodeGerList::onCloseClicked() {
    // A picker goes back through the base class, whereas the collection goes to the home function.
    if (!isCollection()) return GerListWindow::onCloseClicked();
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home);
}

void Zan_NodeGerList::OnClickUnion() {
    replaceLayer(make<Zan_LayerGerUnion>(), BackStack::keep);
}

void Zan_NodeGerList::onGerPicClicked() {
    pushLayer(make<Zan_LayerShowPic>(Zan_DataShowPic::Page::monsters), Push::inPlace);
}
