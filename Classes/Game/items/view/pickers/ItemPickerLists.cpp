/*
 * Three pickers share RowListWindow's redraw: each answers which uids to list and makes the row of
 * one uid, and the base does the rest. Their constructors load the layout, which binds the members
 * that a redraw writes to. The equipment list closes when ItemUpEquipResult arrives. The treasure
 * list either edits a selection that it shares with its opener, or hands a single uid to the
 * opener and closes.
 */
#include "Game/items/view/pickers/ItemPickerLists.h"

#include <algorithm>

#include "Game/items/data/ForgeRules.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/items/data/PickerCandidates.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

// Wearing

Zan_LayerListEquipChange::Zan_LayerListEquipChange(ItemRowType subType, uint8_t position, uint64_t itemUid,
                                                   uint64_t gerUid, Node* page)
    : RowListWindow(itemUid != 0 ? "SubItemPositionSign" : "SubItemPositionSign2"),
      subType_(subType),
      position_(position),
      itemUid_(itemUid),
      gerUid_(gerUid),
      page_(page) {
    loadLayout("ccbfiles/gui_general_equipmentchange.ccbi");
    onArrival({ItemUpEquipResult::id}, [this] {
        Zan_Message::removeALLMessage();
        popLayer(Reset::yes);
        completeOpenTutorialStep();
    });
}

void Zan_LayerListEquipChange::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("m_pTitle", title_);
    layout.member("equip", worn_);
}

void Zan_LayerListEquipChange::onEnter() {
    RowListWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void Zan_LayerListEquipChange::onResetWnd() {
    // A comparison by order: it relies on no slot for worn equipment being numbered at or above
    // the first badge slot.
    const bool stones = position_ >= ItemPosition::badges.front();
    title_->setText(stones ? "请选择能量石" : "切换装备");
    // Set before the base fills the list at the end, so that the text is in place if there are no
    // ids.
    list_.setSaysNothing(stones ? "没有可以放入的能量石" : "没有可以穿戴的装备");
    // A redraw can come again, and without this the icons would pile up. An empty slot, with uid
    // 0, leaves the holder empty.
    worn_->removeAllChildren();
    if (itemUid_ != 0)
        addCentered(*worn_,
                    make<Zan_NodeItemUnit>(wornRowType(subType_), itemUid_, Zan_NodeItemUnit::Icon::bag));
    RowListWindow::onResetWnd();
}

std::vector<uint64_t> Zan_LayerListEquipChange::listedIds() {
    return Candidates::forSlot(position_, itemUid_);
}

Ref<Node> Zan_LayerListEquipChange::makeRow(uint64_t uid) {
    return make<Zan_NodeItemUnit>(subType_, uid, Zan_NodeItemUnit::Icon::bag);
}

// Rank-up

Zan_LayerListItemEnhance::Zan_LayerListItemEnhance(uint64_t itemUid, Mode mode)
    : RowListWindow("node_list"), itemUid_(itemUid), mode_(mode) {
    loadLayout("ccbfiles/gui_main_itemlist.ccbi");
}

std::vector<uint64_t> Zan_LayerListItemEnhance::listedIds() {
    return Candidates::forTrainerRankUp(itemUid_, mode_ == Mode::sameName);
}

Ref<Node> Zan_LayerListItemEnhance::makeRow(uint64_t uid) {
    return make<Zan_NodeItemUnit>(ItemRowType::refineMaterial, uid);
}

// Treasures

Zan_LayerListTreasureEnhance::Zan_LayerListTreasureEnhance(uint64_t treasureUid, Selection selection)
    : RowListWindow("m_pListSize"), treasureUid_(treasureUid), selection_(std::move(selection)) {
    loadLayout("ccbfiles/gui_enhance_itemlist.ccbi");
}

std::vector<uint64_t> Zan_LayerListTreasureEnhance::listedIds() {
    // The null selection is what switches the mode: the list then offers the player's treasures,
    // and treasureUid_ plays no part.
    return selection_ ? Candidates::forTreasureRefine(treasureUid_) : Candidates::treasures();
}

Ref<Node> Zan_LayerListTreasureEnhance::makeRow(uint64_t uid) {
    const auto row =
        make<Zan_NodeItemUnit>(selection_ ? ItemRowType::treasureMaterial : ItemRowType::treasure, uid);
    // Rows are made as they scroll into view, so the tick is read from the shared selection each
    // time and not kept in the row.
    row->onInitSelect(selection_ && std::ranges::find(*selection_, uid) != selection_->end());
    return row;
}

bool Zan_LayerListTreasureEnhance::changeSelect(uint64_t uid) {
    // A second tap removes the treasure, and this comes before the limit, so that a full selection
    // can still be reduced. From {7, 9}, a tap on 7 leaves {9} and answers false; a tap on 8 then
    // gives {9, 8} and true.
    if (!selection_ || std::erase(*selection_, uid) > 0) return false;
    if (selection_->size() >= treasureFoodSlots) {
        Zan_Message::showMessage("只能选择4个宝物");
        return false;
    }
    selection_->push_back(uid);
    return true;
}

void Zan_LayerListTreasureEnhance::changeItem(uint64_t uid) {
    // The uid goes over before the pop, while this window still has its logic parent. An opener
    // that is no TreasureTaker gets nothing, and the list closes all the same.
    if (auto* refine = dynamic_cast<TreasureTaker*>(getLogicParent())) refine->resetItemUID(uid);
    popLayer(Reset::yes);
}
