/*
 * Draws an item's card in one of two layouts: the big card, or the reward icon with stars and
 * count. The big card names its item by uid or by template id; each setter clears the other id and
 * redraws through showItem. The reward icon is dressed once, in its create function.
 */
#include "Game/items/view/Zan_ItemCard.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemRules.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/player/data/ItemIds.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Sprite.h"

Ref<Zan_ItemCard> Zan_ItemCard::create(uint64_t uid) {
    const auto card = make<Zan_ItemCard>();
    card->loadLayout("ccbfiles/obj_item_card.ccbi");
    card->setItemUID(uid);
    return card;
}

// The template is looked up first, so an unknown item costs no card. Resolve coins pass a count of
// 0, which keeps their badge hidden whatever the amount.
Ref<Zan_ItemCard> Zan_ItemCard::create(uint16_t typeId, uint32_t count) {
    const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(typeId);
    if (!kind) return nullptr;
    const auto card = make<Zan_ItemCard>();
    card->typeId_ = typeId;
    card->loadLayout("ccbfiles/obj_item_icon_nd.ccbi");
    NSGameHelper::setSpriteFrame(card->picture_, kind->icon);
    NSGameHelper::setQualityColor(card->pictureFrame_, kind->itemStar);
    card->count_.show(typeId == ItemId::resolveCoin ? 0 : count);
    card->stars_.showCentered(kind->itemStar);
    return card;
}

// Both layouts share this list of names; showItem allows for one that has no "m_pCardFace".
void Zan_ItemCard::bind(LayoutBinder& layout) {
    layout.member("m_pCardFace", face_);
    layout.member("m_pQuallity", qualityFrame_);
    layout.member("m_pTypeIcon", typeIcon_);
    layout.member("m_pCardFrame", headFrame_);
    layout.member("m_pItemIcon", picture_);
    layout.member("m_pItemFrame", pictureFrame_);
    count_.bind(layout);
    stars_.bind(layout);
}

// The uid has to be cleared, since showItem prefers it to the template id whenever it is not 0.
void Zan_ItemCard::setItemID(uint16_t typeId) {
    uid_ = 0;
    typeId_ = typeId;
    showItem();
}

void Zan_ItemCard::setItemUID(uint64_t uid) {
    uid_ = uid;
    typeId_ = 0;
    showItem();
}

// An item that cannot be found leaves the card as it was, so a reused card keeps its former look.
// The old icon is removed before the new one is added, or repeated calls such as animateComplete
// would stack them.
void Zan_ItemCard::showItem() {
    const auto* items = ItemManager::getInstance();
    const ItemTemplete* kind =
        uid_ != 0 ? items->getItemTempleteByUID(uid_) : items->getItemTempleteByID(typeId_);
    if (!kind || !face_) return;
    const auto icon = Zan_NodeItem::create(kind->itemID);
    face_->removeAllChildren();
    addCentered(*face_, icon);
    NSGameHelper::setSpriteFrame(typeIcon_, kindMarkPicture(*kind));
    NSGameHelper::setHeadFrame(headFrame_, kind->itemStar, HeadFrame::item);
    NSGameHelper::setQualityFrameByStar(qualityFrame_, kind->itemStar);
}
