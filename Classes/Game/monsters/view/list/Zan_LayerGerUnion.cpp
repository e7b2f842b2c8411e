/*
 * Lists monster pieces in rows and keeps a row count and a composing summary beside them. The
 * constructor loads the layout and listens for compose replies, and a successful one redraws the
 * window before the new monster is shown. The tab button swaps this window for the monster
 * collection, and closing leads to the home function instead of one layer back.
 */
#include "Game/monsters/view/list/Zan_LayerGerUnion.h"

#include "Game/items/data/BagLists.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/bag/BagRoutes.h"
#include "Game/monsters/view/list/Zan_NodeGerList.h"
#include "Game/player/Vey_FunctionManager.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

Zan_LayerGerUnion::Zan_LayerGerUnion() : RowListWindow("scrollsize2") {
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_main_generallist1.ccbi");
    ownTab_->setEnabled(false);
    listTools_->setVisible(false);
    pieceTools_->setVisible(true);
    list_.setSaysNothing("还没有精灵碎片");
    listen<ItemCompoundResult>([this](const ItemCompoundResult& reply) {
        // A failed compose changes nothing here, so neither the redraw nor the reward display
        // runs.
        if (reply.result != itemResultOk) return;
        // The redraw is immediate, so the list and counts are already up to date under the reward
        // display.
        redrawNow();
        showComposed(RewardKind::monster, reply.pieceTid);
    });
}

void Zan_LayerGerUnion::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("Union", ownTab_);
    layout.member("listcmd", listTools_);
    layout.member("nodePiece", pieceTools_);
    layout.member("now_show_node", count_);
    layout.members("m_pComonGerPiece{}Num", summary_.universalCounts, 3);
    layout.member("m_pNodeGer", summary_.badge);
    layout.member("m_pGerNumber", summary_.badgeText);
    layout.button("OnClickPreson", &Zan_LayerGerUnion::OnClickPreson);
}

void Zan_LayerGerUnion::onResetWnd() {
    RowListWindow::onResetWnd();
    // Read after the base class has done its reset, so that the label agrees with the list it has
    // just handled.
    count_->setText(std::to_string(list_.getCount()));
    summary_.show(ItemId::universalMonsterPiece, ItemManager::getInstance()->getCanComposGerNum());
}

std::vector<uint64_t> Zan_LayerGerUnion::listedIds() {
    return BagLists::monsterPieces();
}

Ref<Node> Zan_LayerGerUnion::makeRow(uint64_t uid) {
    return make<Zan_LayerItemUnionUnit>(uid);
}

void Zan_LayerGerUnion::OnClickPreson() {
    replaceLayer(Zan_NodeGerList::create(GerRowType::growth), BackStack::keep);
}

void Zan_LayerGerUnion::onCloseClicked() {
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, this);
}
