/*
 * Builds the growth windows and one details section behind functions that return base types, so
 * that callers can open them without including the concrete classes.
 */
#include "Game/items/view/growthWindows.h"

#include "Game/growth/view/compose/Vey_LayerComposePlatform.h"
#include "Game/growth/view/perfect/PerfectStages.h"
#include "Game/growth/view/perfect/Vey_PerfectEnhanceMain.h"
#include "Game/growth/view/restore/Vey_LayerGerRestore.h"
#include "Game/growth/view/restore/Vey_LayerItemRestore.h"
#include "Game/growth/view/skins/Vey_LayerMainRoleSkin.h"
#include "Game/growth/view/specialization/Vey_LayerTRSpecail.h"

Ref<Zan_LayerWindow> perfectEnhanceWindow(uint64_t itemUid, PerfectEnhanceFrom from) {
    return make<Vey_PerfectEnhanceMain>(itemUid, from);
}

Ref<Zan_LayerWindow> itemRestoreWindow(uint64_t itemUid) {
    return make<Vey_LayerItemRestore>(itemUid);
}

Ref<Zan_LayerWindow> monsterRestoreWindow(uint64_t gerUid) {
    return make<Vey_LayerGerRestore>(gerUid);
}

// Goes through the class's own create function, unlike the others, which construct with make.
Ref<Zan_LayerWindow> composeWindow(uint16_t formulaId) {
    return Vey_LayerComposePlatform::create(formulaId);
}

Ref<Zan_LayerWindow> trainerSpecializationWindow() {
    return make<Vey_LayerTRSpecail>();
}

Ref<Zan_LayerWindow> trainerSkinWindow() {
    return make<Vey_LayerMainRoleSkin>();
}

// Either id may be 0: without a type it is taken from the item, and without an item every stage is
// shown as not reached.
Ref<Node> perfectStagesSection(uint64_t itemUid, uint16_t typeId) {
    return make<Vey_NodePerfectEnhanceItemDetail>(itemUid, typeId);
}
