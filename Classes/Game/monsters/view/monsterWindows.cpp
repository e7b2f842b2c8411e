#include "Game/items/view/monsterWindows.h"

#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"

Ref<Zan_LayerWindow> refineMaterialPicker(uint64_t itemUid) {
    return make<Vey_LayerGeneralItemList>(
        GeneralPick{.type = GeneralType::refineMaterial, .itemUid = itemUid});
}
