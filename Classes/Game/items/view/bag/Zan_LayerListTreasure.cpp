/*
 * Lists the treasures and offers a second tab that holds a fixed panel instead of rows. Switching
 * tabs only swaps what is visible, so the list stays filled behind the panel and keeps its place.
 * From the window the player can go to the sale of unworn treasures or, with a high enough level,
 * to the screen where treasures are won.
 */
#include "Game/items/view/bag/Zan_LayerListTreasure.h"

#include "Common/text/Format.h"
#include "Game/items/data/BagLists.h"
#include "Game/items/view/bag/Zan_LayerListItemSale.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int treasureHuntScreen = 17;

}  // namespace

Zan_LayerListTreasure::Zan_LayerListTreasure() : RowListWindow("SubItemPositionSign") {
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_main_itemlist2.ccbi");
    // Comes after loadLayout, because it uses the buttons and the panel that bind fills in.
    showPieces(false);
}

void Zan_LayerListTreasure::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("btTreasure", treasuresTab_);
    layout.member("btPiece", piecesTab_);
    layout.member("nodePiece", piecesPanel_);
    layout.member("ItemCount", count_);
    layout.button("onTreasureClicked", [this] { showPieces(false); });
    layout.button("onPieceClicked", [this] { showPieces(true); });
    layout.button("onPVPTreasureClicked", &Zan_LayerListTreasure::onPVPTreasureClicked);
}

void Zan_LayerListTreasure::showPieces(bool shown) {
    treasuresTab_->setEnabled(shown);
    piecesTab_->setEnabled(!shown);
    // Only the table is hidden, and no redraw is asked for, since neither tab changes the listed
    // ids.
    list_.getTable()->setVisible(!shown);
    piecesPanel_->setVisible(shown);
}

void Zan_LayerListTreasure::onResetWnd() {
    RowListWindow::onResetWnd();
    // Follows the base redraw, so that the list's count is the new one.
    count_->setText(shown::count(list_.getCount()) + "/100");
}

std::vector<uint64_t> Zan_LayerListTreasure::listedIds() {
    return BagLists::of(ItemList::treasures);
}

Ref<Node> Zan_LayerListTreasure::makeRow(uint64_t uid) {
    return make<Zan_NodeItemUnit>(ItemRowType::treasure, uid);
}

void Zan_LayerListTreasure::onSaleClicked() {
    pushLayer(make<Zan_LayerListItemSale>(ItemRowType::treasureSale), Push::inPlace);
}

void Zan_LayerListTreasure::onPVPTreasureClicked() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    const int needed = role->getUnlockLevels().plunder;
    // The required level itself is enough: if 20 is needed, 19 gets the message and 20 goes on.
    if (role->getLevel() < needed) return Zan_Message::showMessage(format("训练师，此功能%d级开放", needed));
    // Without a running main scene there is no screen to enter, and the click does nothing.
    if (Zan_SceneMain* main = Zan_SceneMain::running()) main->enterLayer(MainScreen::pvp, treasureHuntScreen);
}
