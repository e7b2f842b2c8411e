/*
 * Turns one PropInfo into a filled row. The template id is looked up among the items first and
 * among the monsters second, and the table that knows it supplies the picture, frame, name and
 * description. The check button repeats the lookup in the same order, so the detail page it opens
 * is of the same kind as the row.
 */
#include "Game/rewards/view/Vey_TreasureBaseBoxInfoUnit.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_TreasureBaseBoxInfoUnit::Vey_TreasureBaseBoxInfoUnit(const PropInfo& prop)
    : typeId_(static_cast<uint16_t>(prop.templateId)) {
    loadLayout("ccbfiles/obj_item_unit5.ccbi");
    count_->setText(shown::count(prop.count));
    // An id found in neither table leaves just the count filled in; the other widgets stay as the
    // layout made them.
    if (const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(typeId_)) {
        NSGameHelper::setItemIconDetailByTid(typeId_, 0, {picture_, name_, frame_});
        description_->setText(item->description);
    } else if (const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(typeId_)) {
        NSGameHelper::setMonsterIconDetailByTid(typeId_, 0, {picture_, name_, frame_});
        description_->setText(monster->gerDescription);
    }
}

void Vey_TreasureBaseBoxInfoUnit::bind(LayoutBinder& layout) {
    layout.member("sprite_face", picture_);
    layout.member("sprite_quality", frame_);
    layout.member("name", name_);
    layout.member("Description", description_);
    layout.member("num", count_);
    layout.button("onCheckClicked", &Vey_TreasureBaseBoxInfoUnit::onCheckClicked);
}

void Vey_TreasureBaseBoxInfoUnit::onCheckClicked() const {
    // Whatever is not an item is taken for a monster here, without a second lookup.
    if (ItemManager::getInstance()->getItemTempleteByID(typeId_)) return openItemDetailByType(typeId_);
    openGerDetailByType(typeId_);
}
