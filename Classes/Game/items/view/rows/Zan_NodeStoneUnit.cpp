#include "Game/items/view/rows/Zan_NodeStoneUnit.h"

#include <algorithm>

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/forge/Zan_LayerStoneLevelUp.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/Zan_NodeStone.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int essenceSlot = 4;

bool wearsSameTypeElsewhere(const RunePicker& picker, ItemType type) {
    const TeamSlot* slot = elementAt(Zan_TeamData::getInstance()->getTeam(), picker.getTeamIndex());
    return slot && std::ranges::any_of(ItemPosition::runes, [&](uint8_t position) {
               const ItemData* worn = ItemManager::getInstance()->getWornItem(slot->gerID, position);
               return position != picker.getItemPos() && worn && worn->itemType == type;
           });
}

}  // namespace

Zan_NodeStoneUnit::Zan_NodeStoneUnit(uint64_t uid, uint64_t slotUid, StoneListType listType,
                                     StoneLevelUpPos position)
    : uid_(uid), slotUid_(slotUid), listType_(listType), position_(position) {
    loadLayout("ccbfiles/obj_stone_unit.ccbi");
    initData();
}

void Zan_NodeStoneUnit::bind(LayoutBinder& layout) {
    layout.member("PositionSign", iconHolder_);
    layout.member("name", name_);
    layout.member("m_pBeEquipName", wornBy_);
    layout.member("m_pUpgradeButton", upgrade_);
    layout.member("m_pChangeButton", change_);
    layout.member("m_pSelectButton", select_);
    layout.member("m_pDownButton", down_);
    layout.member("m_pCancelButton", cancel_);
    for (int number = 1; AttributeSlot & slot : attributes_) {
        layout.member(format("m_pSpriteType%d", number), slot.icon);
        layout.member(format("m_pValue%d", number++), slot.value);
    }
    stars_.bind(layout);
    layout.button("onSelectButton", &Zan_NodeStoneUnit::onSelectButton);
    layout.button("onChangeClick", &Zan_NodeStoneUnit::onChangeClick);
    layout.button("onCancelClick", &Zan_NodeStoneUnit::onCancelClick);
    layout.button("onUpgradeClick", &Zan_NodeStoneUnit::onUpgradeClick);
    layout.button("onDownClick", &Zan_NodeStoneUnit::onDownClick);
    layout.button("onDetailClicked", [this] { openItemDetail(uid_); });
}

void Zan_NodeStoneUnit::initData() {
    addCentered(*iconHolder_, make<Zan_NodeStone>(uid_));
    const ItemData* rune = ItemManager::getInstance()->getItemDataByUID(uid_);
    const ItemTemplete* kind = rune ? rune->getTemplete() : nullptr;
    if (!kind) return;
    showButtons(kind->itemType);
    name_->setText(runeName(*kind, rune->itemLevel));
    NSGameHelper::setQualityColor(name_, kind->itemStar);
    showAttributes(attributes_, *kind, runeAttributes(*kind, rune->itemLevel));
    stars_.show(kind->itemStar);
    if (rune->itemGerID == 0) return;
    wornBy_->setText(wornByText(*rune));
    timelines()->play("starequip");
}

void Zan_NodeStoneUnit::showButtons(ItemType type) {
    if (uid_ != slotUid_) return (slotUid_ != 0 ? change_ : select_)->setVisible(true);
    const bool isFood = type == ItemType::experienceRune;
    upgrade_->setVisible(!isFood && listType_ != StoneListType::levelUp);
    down_->setVisible(!isFood && listType_ == StoneListType::equip);
    cancel_->setVisible(listType_ == StoneListType::levelUp);
}

void Zan_NodeStoneUnit::onSelectButton() {
    listType_ == StoneListType::equip ? onChangeClick() : handToLevelUp(uid_);
}

void Zan_NodeStoneUnit::onCancelClick() {
    handToLevelUp(0);
}

void Zan_NodeStoneUnit::handToLevelUp(uint64_t uid) {
    auto* levelUp = findAncestor<RuneTaker>();
    if (!levelUp) return;
    if (position_ != StoneLevelUpPos::main) {
        levelUp->setSmallItemId(static_cast<int>(position_), uid);
    } else if (uid != 0) {
        levelUp->setItemId(uid);
    }
    if (Zan_LayerWindow* picker = enclosingWindow<RunePicker>(*this)) picker->popLayer(Reset::yes);
}

void Zan_NodeStoneUnit::onChangeClick() {
    auto* items = ItemManager::getInstance();
    const auto* picker = findAncestor<RunePicker>();
    const ItemData* rune = items->getItemDataByUID(uid_);
    if (!picker || !rune) return;
    StoneSlotPage* page = picker->getGerEquipmentLayer();
    if (!page) return logInfo("没有找到 Zan_LayerGerEquipment 层");

    const uint8_t position = picker->getItemPos();
    const bool isEssence = position == ItemPosition::essenceRune;
    if (!isEssence && wearsSameTypeElsewhere(*picker, rune->itemType))
        return Zan_Message::showMessage("此精灵已经装备了同类型的符文");
    page->setStonePos(isEssence ? essenceSlot : position - ItemPosition::runes.front() + 1);
    items->cs_item_up_equip(picker->getGerUID(), position, uid_, rune->itemGerID);
}

void Zan_NodeStoneUnit::onUpgradeClick() {
    if (Zan_LayerWindow* host = enclosingWindow<RuneRowHost>(*this))
        host->pushLayer(make<Zan_LayerStoneLevelUp>(uid_), Push::inPlace);
}

void Zan_NodeStoneUnit::onDownClick() {
    if (const auto* picker = findAncestor<RunePicker>())
        ItemManager::getInstance()->cs_item_down_equip(picker->getGerUID(), picker->getItemPos());
}
