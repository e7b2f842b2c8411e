/*
 * Fills one equipment tile, either for an owned piece or for a bare kind. Both constructors go
 * through show(), which loads the layout and fills the parts they share; each then adds its own
 * extras, but only if a template was found.
 */
#include "Game/growth/view/perfect/Vey_OrderNodeEquipPerfectEnhance.h"

#include "Game/growth/data/PerfectRules.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Vey_EnchantEffect.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_OrderNodeEquipPerfectEnhance::Vey_OrderNodeEquipPerfectEnhance(const ItemData& item)
    : uid_(item.itemUID), typeId_(item.itemID) {
    // show() has to come first, since frame_ is bound through the layout it loads.
    if (show(item.itemRank)) Vey_EnchantEffect::addTo(*frame_, item);
}

Vey_OrderNodeEquipPerfectEnhance::Vey_OrderNodeEquipPerfectEnhance(uint16_t typeId) : typeId_(typeId) {
    const ItemTemplete* kind = show(0);
    if (!kind) return;
    baseAttributes_->setText(baseAttributeLine(*kind));
    furtherAttributes_->setText(furtherAttributeLine(*kind));
}

void Vey_OrderNodeEquipPerfectEnhance::bind(LayoutBinder& layout) {
    layout.member("ItemIcon", picture_);
    layout.member("IconFrame", frame_);
    layout.member("m_pEquipName", name_);
    layout.member("m_pattack", baseAttributes_);
    layout.member("m_pAttribute1", furtherAttributes_);
    rank_.bind(layout);
    stars_.bind(layout, "m_pStar{}");
    // A uid of 0 marks a kind: there is no owned piece to look up, so the details open by type.
    layout.button("onIconClick",
                  [this] { uid_ != 0 ? openItemDetail(uid_) : openItemDetailByType(typeId_); });
}

// The rank marks are set before the lookup, so they appear even for an unknown type. The null
// result tells the constructors to add nothing more.
const ItemTemplete* Vey_OrderNodeEquipPerfectEnhance::show(int rank) {
    loadLayout("ccbfiles/obj_equipment_pevicon.ccbi");
    rank_.show(rank);
    const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(typeId_);
    if (!kind) return nullptr;
    stars_.showCentered(kind->itemStar);
    NSGameHelper::setSpriteFrame(picture_, kind->icon);
    NSGameHelper::setHeadFrame(frame_, kind->itemStar, HeadFrame::item);
    name_->setText(kind->name);
    NSGameHelper::setQualityColor(name_, kind->itemStar);
    return kind;
}
