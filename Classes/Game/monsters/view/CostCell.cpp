/*
 * Fills one cell with an item or a monster and shows the owned count against the needed one. Both
 * show methods end in setFilled, which shows or hides all the parts together. itemTypeId_
 * remembers what a tap should open, and is 0 for a monster or an empty cell. The counts are set
 * separately, through showCounts, and ownedCount can supply the first number.
 */
#include "Game/monsters/view/CostCell.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

CostCell::CostCell(std::string_view layout) {
    loadLayout(layout);
}

void CostCell::bind(LayoutBinder& layout) {
    layout.member("ItemIcon", picture_);
    layout.member("IconFrame", frame_);
    layout.member("name", name_);
    layout.member("neednum", counts_);
    layout.button("onIconClick", &CostCell::onIconClick);
}

bool CostCell::showItem(uint16_t typeId) {
    const bool known =
        typeId != 0 && NSGameHelper::setItemIconDetailByTid(typeId, 0, {picture_, name_, frame_});
    // An unknown item is remembered as 0, so that a tap on the hidden icon opens nothing.
    itemTypeId_ = known ? typeId : 0;
    return setFilled(known);
}

bool CostCell::showMonster(uint16_t typeId) {
    itemTypeId_ = 0;
    return setFilled(NSGameHelper::setMonsterIconDetailByTid(typeId, 0, {picture_, name_, frame_}));
}

bool CostCell::setFilled(bool filled) {
    // The list names its type because the parts are of different node classes.
    for (Node* part : std::initializer_list<Node*>{picture_, frame_, name_, counts_})
        part->setVisible(filled);
    return filled;
}

void CostCell::showCounts(int64_t owned, int64_t needed) {
    constexpr Color lacking{231, 27, 14}, enough{0, 250, 124};
    counts_->setText(shown::amount(owned) + "/" + shown::amountPrice(needed));
    // Owning exactly the price is enough: 5 of 5 is green, 4 of 5 red.
    counts_->setColor(owned < needed ? lacking : enough);
}

int64_t CostCell::ownedCount(uint16_t itemTypeId) {
    switch (itemTypeId) {
        case CurrencyItem::coins: return Zan_RoleData::getInstance()->getCoin();
        case CurrencyItem::reputation: return Zan_RoleData::getInstance()->getReputation();
        case CurrencyItem::diamonds: return Zan_RoleData::getInstance()->getDiamonds();
        default: return ItemManager::getInstance()->getItemEntityCount(itemTypeId);
    }
}

void CostCell::onIconClick() {
    if (itemTypeId_ != 0) openItemDetailByType(itemTypeId_);
}
