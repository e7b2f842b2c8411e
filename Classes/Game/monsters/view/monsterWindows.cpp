/*
 * Builds the monster windows, icons and rows that callers elsewhere need and returns them under
 * general types such as Node or Zan_LayerWindow, so those callers can do without the concrete view
 * headers included here.
 */
#include "Game/items/view/monsterWindows.h"

#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/handbook/Zan_LayerShowPic.h"
#include "Game/monsters/view/list/Vey_BagSpriteIcon.h"
#include "Game/monsters/view/list/Zan_NodeGerUnit.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"

Ref<Zan_LayerWindow> refineMaterialPicker(uint64_t itemUid) {
    return make<Vey_LayerGeneralItemList>(
        GeneralPick{.type = GeneralType::refineMaterial, .itemUid = itemUid});
}

Ref<Vey_BagNodeIcon> bagMonsterIcon(uint64_t gerUid, Vey_BagNodeIcon::Use use) {
    // The uid may have no monster any more. The caller then gets null instead of an icon and has
    // to check for it.
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(gerUid);
    return monster ? make<Vey_BagSpriteIcon>(*monster, use) : nullptr;
}

Ref<Node> bagMonsterRow(uint64_t gerUid) {
    return Zan_NodeGerUnit::create(gerUid, GerRowType::growth, Zan_NodeGerUnit::Icon::bag);
}

Ref<Node> monsterKindIcon(uint16_t typeId) {
    return Zan_NodeGer::create(typeId, 0, 0);
}

void openMonsterKindDetail(uint16_t typeId) {
    openGerDetailByType(typeId);
}

Ref<Zan_LayerWindow> collectionWindow(CollectionPage page) {
    return make<Zan_LayerShowPic>(page);
}
