/*
 * Shows a starter's name and card in a layout of its own and, once confirmed, hands the choice
 * back to the pick that opened it. It sends nothing to the server itself.
 */
#include "Game/login/view/Vey_LayerSelectGerConfirm.h"

#include "Common/text/Format.h"
#include "Game/login/view/Vey_LayerSelectMonster.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Sprite.h"

Vey_LayerSelectGerConfirm::Vey_LayerSelectGerConfirm(uint16_t choice, const Starter& starter)
    : choice_(choice) {
    // Layouts count from 1, so choice 0 loads gui_role_petconfirm1.ccbi.
    loadLayout(format("ccbfiles/gui_role_petconfirm%d.ccbi", choice + 1));
    NSGameHelper::setSpriteFrameWithFrameCache(name_, starter.mainName);
    if (const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(starter.typeID))
        NSGameHelper::setSpriteFrame(card_, monster->getGerCard());
}

void Vey_LayerSelectGerConfirm::bind(LayoutBinder& layout) {
    layout.member("m_pGerCard", card_);
    layout.member("m_pGerName", name_);
    layout.button("onConfirmClicked", &Vey_LayerSelectGerConfirm::onConfirmClicked);
    layout.button("onCancelClicked", [this] { popLayer(Reset::no); });
}

void Vey_LayerSelectGerConfirm::onConfirmClicked() {
    // The pick is looked up before this window is popped, while it is still an ancestor.
    if (auto* pick = findAncestor<Vey_LayerSelectMonster>()) pick->onMonsterSelectConfirmed(choice_);
    popLayer(Reset::no);
}
