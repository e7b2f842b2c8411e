/*
 * Fills three holders with the entries of their features, and passes its own redraw on to those
 * entries.
 */
#include "Game/items/view/bag/Vey_LayerPackage.h"

#include "Game/player/Vey_FunctionManager.h"

Vey_LayerPackage::Vey_LayerPackage() {
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_package_index.ccbi");
    // The holders are bound while the layout loads, so the entries can be attached only after it.
    auto* functions = Vey_FunctionManager::getInstance();
    functions->bindEntry2Target(FunctionType::bag, bag_);
    functions->bindEntry2Target(FunctionType::monsterList, monsters_);
    functions->bindEntry2Target(FunctionType::equipmentList, equipment_);
}

void Vey_LayerPackage::bind(LayoutBinder& layout) {
    layout.member("m_pNodeStore", bag_);
    layout.member("m_pNodeMonsters", monsters_);
    layout.member("m_pNodeEquip", equipment_);
}

void Vey_LayerPackage::onResetWnd() {
    for (const Node* holder : {bag_.get(), monsters_.get(), equipment_.get()}) {
        if (holder->getChildren().empty()) continue;
        // Only the first child counts as the entry; one that is no Zan_LayerWindow is skipped.
        if (auto* entry = dynamic_cast<Zan_LayerWindow*>(holder->getChildren().front().get())) entry->dirty();
    }
}
