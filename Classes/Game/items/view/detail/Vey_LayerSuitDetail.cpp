/*
 * Builds the suit section as one column of child nodes, from an owned item's uid or from a type
 * id. Both ways end in resetByTID, which finds the suit through the item's kind, adds the sections
 * from top to bottom, and then stacks them. If there is no suit it returns false before touching
 * the children, and the create methods turn that into null.
 */
#include "Game/items/view/detail/Vey_LayerSuitDetail.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemQueries.h"
#include "Game/items/view/Vey_NodeItemBook.h"
#include "Game/items/view/detail/SuitPanels.h"
#include "Game/items/view/growthWindows.h"

Ref<Vey_LayerSuitDetail> Vey_LayerSuitDetail::create(uint64_t uid) {
    const auto detail = make<Vey_LayerSuitDetail>();
    return detail->setUid(uid) ? detail : nullptr;
}

Ref<Vey_LayerSuitDetail> Vey_LayerSuitDetail::createByTid(uint16_t typeId) {
    const auto detail = make<Vey_LayerSuitDetail>();
    return detail->setTid(typeId) ? detail : nullptr;
}

bool Vey_LayerSuitDetail::setUid(uint64_t uid) {
    uid_ = uid;
    // Clearing the type id matters: reset looks at it first and would otherwise rebuild for the
    // former kind.
    typeId_ = 0;
    return reset();
}

bool Vey_LayerSuitDetail::setTid(uint16_t typeId) {
    uid_ = 0;
    typeId_ = typeId;
    return reset();
}

bool Vey_LayerSuitDetail::itemHasActivated(uint16_t typeId) const {
    const ItemData* item = uid_ != 0 ? ItemManager::getInstance()->getItemDataByUID(uid_) : nullptr;
    // Nothing is lit for a bare kind, which has no uid, or for a piece that no monster wears,
    // whose itemGerID is 0.
    return item && item->itemGerID != 0 && NSGameHelper::gerHasEquipThisItem(item->itemGerID, typeId);
}

bool Vey_LayerSuitDetail::resetByUid() {
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid_);
    return item && resetByTID(item->itemID);
}

bool Vey_LayerSuitDetail::resetByTID(uint16_t typeId) {
    const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(typeId);
    if (!kind || kind->suitID == 0) return false;
    const Vey_SuitTemplate* suit = Vey_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(kind->suitID);
    if (!suit) return false;

    removeAllChildren();
    if (hasPerfectRefine(typeId)) addChild(perfectStagesSection(uid_, typeId));
    addChild(make<Vey_NodeSuitName>())->setName(suit->suitName, suit->getSuitStar());

    int lit = 0;
    Vey_NodeSuitContainer* row = nullptr;
    for (size_t index = 0; index < suit->parts.size(); ++index) {
        const size_t place = index % Vey_NodeSuitContainer::places;
        // Each third part starts a new row, the first one included, so row is set before it is
        // used. Five parts fill one row and two places of the next.
        if (place == 0) row = addChild(make<Vey_NodeSuitContainer>());
        const auto icon = make<Vey_NodeItemBook>(suit->parts[index], 0);
        if (itemHasActivated(suit->parts[index])) {
            icon->activateSuitEffective();
            ++lit;
        }
        row->pushSuitItem(icon, place);
    }
    for (const Vey_SuitActivateData& option : suit->options) {
        // An option whose amount has no layout gives null and is left out. With three parts lit, a
        // bonus for two is activated and one for four stays grey.
        if (const auto line = Vey_NodeSuitProperty::create(option, suit->getSuitStar()))
            addChild(line)->activate(lit >= option.needAmount);
    }
    setAnchor({0.5f, 1});
    // This has to follow the last addChild, as it takes the node's size from the children.
    stackChildren(*this);
    return true;
}
