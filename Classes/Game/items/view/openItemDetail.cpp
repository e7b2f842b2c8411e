/*
 * Passes an owned item's uid, or a kind's type id, on to the detail window.
 */
#include "Game/items/view/openItemDetail.h"

#include "Game/items/view/detail/Vey_LayerItemDetail.h"

void openItemDetail(uint64_t uid) {
    Vey_LayerItemDetail::showOnScene(Zan_LayerItemDetail::create(uid));
}

void openItemDetailByType(uint16_t typeId) {
    Vey_LayerItemDetail::showItemDetailByTID(typeId);
}
