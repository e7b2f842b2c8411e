/*
 * One widget serves as the row of many item lists, and its ItemRowType decides which buttons,
 * ticks and captions it shows. The constructor loads the layout, which binds the members, and then
 * runs the first redraw. Each redraw looks the item up anew by its uid, sets the buttons and then
 * rebuilds the icon and texts. No pointer to the item is kept in between, so an item may vanish
 * while its row stands.
 */
#include "Game/items/view/rows/Zan_NodeItemUnit.h"

#include <algorithm>

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/bagFeatures.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

using enum ItemRowType;

constexpr int highestComposableSeedStar = 4;

constexpr bool growsItem(ItemRowType type) {
    return type == equipment || type == treasure;
}

constexpr bool changesMonsterPiece(ItemRowType type) {
    // A range over the enumerators: their order matters, and a new type placed between the two
    // ends counts as a change row.
    return type >= firstChange && type <= lastChange;
}

constexpr bool changesPiece(ItemRowType type) {
    return changesMonsterPiece(type) || (type >= firstTrainerChange && type <= lastTrainerChange);
}

constexpr bool choosesPiece(ItemRowType type) {
    // treasureMaterial is left out because it has a choose button of its own, chooseTreasure_.
    return type == refineMaterial || type == anyEquipment || type == exchangeCost;
}

}  // namespace

ItemRowType wornRowType(ItemRowType listType) {
    // The last change type is the one for treasures. It has to be tested first, since changesPiece
    // covers it too and would turn it into equipment. A type that changes nothing, such as
    // consumable, comes back as it is.
    if (listType == lastChange) return treasure;
    return changesPiece(listType) ? equipment : listType;
}

Zan_NodeItemUnit::Zan_NodeItemUnit(ItemRowType subType, uint64_t uid, Icon icon)
    : subType_(subType), uid_(uid), icon_(icon) {
    loadLayout("ccbfiles/obj_item_unit.ccbi");
    // Depends on the row's type alone, so it is set once and not at each redraw. The trainer's
    // change rows get no board, which is why this asks changesMonsterPiece and not changesPiece.
    attributeBoard_->setVisible(growsItem(subType) || changesMonsterPiece(subType) || choosesPiece(subType));
    // A pending redraw runs here, so that the row is not left to be filled after the constructor
    // returns.
    redrawIfDirty();
}

void Zan_NodeItemUnit::bind(LayoutBinder& layout) {
    layout.member("PositionSign", iconHolder_);
    layout.member("name", name_);
    layout.member("beEquip", wornBy_);
    layout.member("Description", description_);
    layout.member("Exp", exp_);
    layout.member("LastTimes", usesLeft_);
    layout.member("LastTimesDes", usesLeftCaption_);
    layout.member("isChecked", saleTick_);
    layout.member("isTreChecked", treasureTick_);
    layout.member("m_pEnhanceText", refineCaption_);
    layout.member("m_pNodeTargetTip", trainerTip_);
    layout.member("m_pMaterialNotEnoughTTF", materialMissing_);
    layout.member("equip_attribute_board", attributeBoard_);
    layout.member("normal1", growth_);
    layout.member("equipmentGrowth", equipmentGrowth_);
    layout.member("treasureGrowth", treasureGrowth_);
    layout.member("change", change_);
    layout.member("sale", sale_);
    layout.member("choose", choose_);
    layout.member("choose2", chooseTreasure_);
    layout.member("open", open_);
    layout.member("m_pNodeUse10", openMany_);
    layout.member("use", use_);
    layout.member("m_pCompose", compose_);
    layout.member("m_pResolve", resolve_);
    // The number rises only in the second call, so that icon and value share it: EffetType1 with
    // EffetType1Des, then EffetType2 with EffetType2Des.
    for (int number = 1; AttributeSlot & slot : attributes_) {
        layout.member(format("EffetType%d", number), slot.icon);
        layout.member(format("EffetType%dDes", number++), slot.value);
    }
    stars_.bind(layout);
    bindButtons(layout);
}

const ItemData* Zan_NodeItemUnit::findItem() const {
    return ItemManager::getInstance()->getItemDataByUID(uid_);
}

void Zan_NodeItemUnit::onResetWnd() {
    const ItemData* item = findItem();
    // A consumable that is used up takes its row out of sight. Rows of other types keep their last
    // look when the item is gone, because the return below comes before any drawing.
    if (!item && subType_ == consumable) setVisible(false);
    const ItemTemplete* kind = item ? item->getTemplete() : nullptr;
    if (!kind) return;
    showActions(*item);
    initNormal(*item, *kind);
}

void Zan_NodeItemUnit::showActions(const ItemData& item) {
    growth_->setVisible(growsItem(subType_));
    equipmentGrowth_->setVisible(!isTreasure(item.itemType));
    treasureGrowth_->setVisible(isTreasure(item.itemType));
    change_->setVisible(changesPiece(subType_));
    sale_->setVisible(subType_ == equipmentSale || subType_ == treasureSale);
    saleTick_->setVisible(item.readyForSell);
    choose_->setVisible(choosesPiece(subType_));
    chooseTreasure_->setVisible(subType_ == treasureMaterial);
    // The open, use, compose and resolve buttons are touched only on this path; in other rows they
    // stay as the layout has them.
    if (subType_ == consumable) showConsumableActions(item);
}

void Zan_NodeItemUnit::showConsumableActions(const ItemData& item) {
    if (item.itemType == ItemType::box) {
        open_->setVisible(true);
        openMany_->setVisible(item.itemNumber != 0);
    } else if (item.itemType == ItemType::potion) {
        const int left = ItemManager::getInstance()->getUseItemLastTimesByTID(item.itemID);
        usesLeft_->setText(std::to_string(left));
        // A negative number means that there is no count to show, while 0 is still shown.
        usesLeft_->setVisible(left >= 0);
        usesLeftCaption_->setVisible(left >= 0);
        use_->setVisible(true);
    } else if (item.itemType == ItemType::goods) {
        // Horns and red papers are used in the horn window, which the use button opens.
        const ItemUseType use = ItemManager::getInstance()->getUseItemType(item.itemID);
        // Relies on the order of ItemUseType, in which the horns and red papers stand side by
        // side.
        use_->setVisible(use >= ItemUseType::littleHorn && use <= ItemUseType::bigRedPaper);
        showComposeActions(item.itemID);
    }
}

void Zan_NodeItemUnit::showComposeActions(uint16_t typeId) {
    resolve_->setVisible(isMegaStone(typeId));
    compose_->setVisible(isMegaFragment(typeId));
    // What follows is for seeds and overrides the compose button set above. A seed of quality 4
    // shows the button if the materials suffice and the note about missing ones if not; at quality
    // 5 the button stays hidden.
    if (!isHomelandSeed(typeId)) return;
    if (ItemManager::getInstance()->getItemQualityByTid(typeId) > highestComposableSeedStar)
        return compose_->setVisible(false);
    const bool enough = canComposeInHomeland(typeId);
    compose_->setVisible(enough);
    materialMissing_->setVisible(!enough);
}

Ref<Node> Zan_NodeItemUnit::makeIcon(const ItemData& item) const {
    if (icon_ == Icon::plain) return Zan_NodeItem::create(uid_);
    // Use::plain keeps the icon from being selected and from clearing the item's new flag, so that
    // the bag's grid can still mark the item as new.
    if (subType_ == consumable) return make<Vey_BagItemIcon>(item, Vey_BagNodeIcon::Use::plain);
    return make<Vey_BagEquipIcon>(item, Vey_BagNodeIcon::Use::plain);
}

void Zan_NodeItemUnit::initNormal(const ItemData& item, const ItemTemplete& kind) {
    const ItemType type = kind.itemType;
    // Each redraw makes a new icon, so the old one has to go first.
    iconHolder_->removeAllChildren();
    addCentered(*iconHolder_, makeIcon(item));
    name_->setText(ItemManager::getInstance()->realName(uid_, true));
    NSGameHelper::setQualityColor(name_, kind.itemStar);
    // The perfect caption takes both: a rank that is high enough and a kind that has a perfect
    // refine.
    refineCaption_->setText(item.itemRank >= perfectItemRank && hasPerfectRefine(item.itemID) ? "完美精炼"
                                                                                              : "精 炼");
    showAttributes(attributes_, kind, rowAttributes(kind, item));
    stars_.show(kind.itemStar);

    wornBy_->setVisible(item.itemGerID != 0);
    // The text names the wearer, so it is made only if there is one; the timeline starts again at
    // each redraw of a worn piece.
    if (item.itemGerID != 0) {
        wornBy_->setText(wornByText(item));
        timelines()->play("starequip");
    }
    description_->setVisible(type == ItemType::goods || type == ItemType::box || type == ItemType::potion);
    description_->setText(kind.description);
    trainerTip_->setVisible(isTrainerEquipment(type));
    exp_->setVisible(isTreasure(type));
    // The text is made from treasure data, so other types skip it and only have the label hidden.
    if (isTreasure(type)) exp_->setText(treasureExpText(item));
}
