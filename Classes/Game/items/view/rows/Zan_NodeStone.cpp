#include "Game/items/view/rows/Zan_NodeStone.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/ui/view/placement.h"

Zan_NodeStone::Zan_NodeStone(uint64_t uid)
    : Zan_NodeStone(uid != 0 ? ItemManager::getInstance()->getItemDataByUID(uid) : nullptr) {
    uid_ = uid;
}

Zan_NodeStone::Zan_NodeStone(const ItemData* rune) {
    const ItemTemplete* kind = rune && rune->itemUID != 0 ? rune->getTemplete() : nullptr;
    const auto icon = kind ? Zan_NodeItem::create(kind->itemID, 0, Zan_NodeItem::Name::hidden)
                           : Zan_NodeItem::create(uint64_t{0});
    if (kind) icon->setItemlevel(std::to_string(rune->itemLevel));
    icon->setVisible(kind != nullptr);
    icon->setTouch(false);
    setContentSize(icon->getContentSize());
    addCentered(*this, icon);
}
