/*
 * Two factories of the same window serve the two ways to name a monster: by its uid, or by its
 * kind and form.
 */
#include "Game/monsters/view/openGerDetail.h"

#include "Game/monsters/view/detail/Vey_LayerGerDetail.h"

void openGerDetail(uint64_t uid) {
    Zan_LayerGerDetail::createWithGerID(uid)->showOnScene();
}

void openGerDetailByType(uint16_t typeId, int form) {
    Zan_LayerGerDetail::create(typeId, form)->showOnScene();
}
