/*
 * Offers runes either for a monster's position or for a slot of the level-up window; the
 * constructor used fixes listType_, which then decides where the rows come from. When equipping,
 * the ids are looked up anew for the position, and the list closes on the server's reply. When
 * levelling, the candidates handed in are listed as they are.
 */
#include "Game/items/view/forge/Zan_LayerStoneList.h"

#include "Game/items/data/ForgeRules.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

Zan_LayerStoneList::Zan_LayerStoneList(uint8_t position, uint64_t itemUid, uint64_t monsterUid, int teamIndex,
                                       Node* page)
    : RowListWindow("node_list"),
      listType_(StoneListType::equip),
      itemUid_(itemUid),
      monsterUid_(monsterUid),
      position_(position),
      teamIndex_(teamIndex),
      page_(page) {
    open();
    if (position == ItemPosition::essenceRune) title_->setText("请选择精华符文");
    const auto close = [this] {
        Zan_Message::removeALLMessage();
        popLayer(Reset::yes);
    };
    // Taking a rune off and putting one on both close the list, but only the latter completes the
    // tutorial step.
    onArrival({ItemDownEquipResult::id}, close);
    onArrival({ItemUpEquipResult::id}, [close] {
        close();
        completeOpenTutorialStep();
    });
}

Zan_LayerStoneList::Zan_LayerStoneList(StoneLevelUpPos slot, uint64_t itemUid,
                                       std::vector<uint64_t> candidates)
    : RowListWindow("node_list"),
      listType_(StoneListType::levelUp),
      slot_(slot),
      itemUid_(itemUid),
      candidates_(std::move(candidates)) {
    open();
}

void Zan_LayerStoneList::open() {
    loadLayout("ccbfiles/gui_stone_list.ccbi");
    // Without a held rune the header stays empty, so the list gets its room. The constructors call
    // this from their bodies because it needs itemUid_ already set.
    if (itemUid_ == 0) giveRoomTo(listHolder(), *header_);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void Zan_LayerStoneList::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("node_selected", header_);
    layout.member("m_pTitle", title_);
}

void Zan_LayerStoneList::onResetWnd() {
    RowListWindow::onResetWnd();
    header_->removeAllChildren();
    if (itemUid_ != 0) addCentered(*header_, make<Zan_NodeStoneUnit>(itemUid_, itemUid_, listType_, slot_));
}

std::vector<uint64_t> Zan_LayerStoneList::listedIds() {
    return listType_ == StoneListType::equip ? runesForSlot(monsterUid_, position_, itemUid_) : candidates_;
}

Ref<Node> Zan_LayerStoneList::makeRow(uint64_t uid) {
    // Only when equipping does a row learn which rune is held now; when levelling it gets 0.
    return make<Zan_NodeStoneUnit>(uid, listType_ == StoneListType::equip ? itemUid_ : 0, listType_, slot_);
}
