/*
 * Looks up an item and hands its picture, name, star and rank to the helpers that dress the
 * widgets. The functions that take a uid find the owned record first and pass its template id and
 * rank to those that take a template id. When a lookup fails, no widget has been touched.
 */
#include "Game/items/view/ItemLooks.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Vey_EnchantEffect.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace NSGameHelper {
namespace {

// The cast keeps the low 16 bits, so an id must lie within 0 to 65535 to find its own template.
const ItemTemplete* itemKind(int templateId) {
    return ItemManager::getInstance()->getItemTempleteByID(static_cast<uint16_t>(templateId));
}

}  // namespace

bool setItemCardDetailByTid(int templateId, int rank, const CardWidgets& card) {
    const ItemTemplete* kind = itemKind(templateId);
    if (kind) dressCard(card, kind->icon, kind->name, kind->itemStar, rank);
    return kind != nullptr;
}

bool setItemCardDetailByUid(uint64_t uid, const CardWidgets& card) {
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
    return item && setItemCardDetailByTid(item->itemID, item->itemRank, card);
}

// The picture and the frame may be absent. The picture is tested before the glow because
// replaceGlow takes a reference.
bool setItemIconDetailByTid(int templateId, int rank, const IconWidgets& icon) {
    const ItemTemplete* kind = itemKind(templateId);
    if (!kind) return false;
    setSpriteFrame(icon.picture, kind->icon);
    if (icon.picture) replaceGlow(*icon.picture, Vey_CardPropertyMgr::creatEffectByRank(rank));
    setNameByStar(icon.name, kind->name, kind->itemStar);
    if (icon.frame) setHeadFrame(icon.frame, kind->itemStar, HeadFrame::item);
    return true;
}

// The call by template id must come first: it writes the plain name, which is then read back from
// the label and extended by the rank.
bool setItemIconDetailByUid(uint64_t uid, const IconWidgets& icon) {
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
    if (!item || !setItemIconDetailByTid(item->itemID, item->itemRank, icon)) return false;
    if (icon.picture) Vey_EnchantEffect::addTo(*icon.picture, *item);
    if (icon.name) icon.name->setText(itemNameWithRank(icon.name->getText(), item->itemRank));
    return true;
}

}  // namespace NSGameHelper
