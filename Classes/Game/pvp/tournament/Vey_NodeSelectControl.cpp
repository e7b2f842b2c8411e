/*
 * Runs a selector cell whose tap is answered by a delegate or, failing that, by the cell itself.
 * The constructor loads the layout, which fills the members that the setters use. When a
 * Vey_ControlEventDelegate takes the tap, the cell leaves its mark alone, so the delegate decides
 * what is selected.
 */
#include "Game/pvp/tournament/Vey_NodeSelectControl.h"

#include "Game/pvp/tournament/ServerNumber.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

Vey_NodeSelectControl::Vey_NodeSelectControl(std::string_view file) {
    loadLayout(file.empty() ? "ccbfiles/obj_select_btn.ccbi" : file);
    selectFlag_->setZoomsOnPress(false);
    serverID_->setVisible(false);
}

void Vey_NodeSelectControl::bind(LayoutBinder& layout) {
    layout.member("m_pSelectFlag", selectFlag_);
    layout.member("m_pText", text_);
    layout.member("ServerID", serverID_);
    layout.button("onButtonClicked", &Vey_NodeSelectControl::onButtonClicked);
}

void Vey_NodeSelectControl::setText(std::string_view text) {
    text_->setText(std::string(text));
}

void Vey_NodeSelectControl::setServerIDText(int shownNumber) {
    serverID_->setVisible(shownNumber != 0);
    if (shownNumber != 0) serverID_->setText(serverText(shownNumber));
}

void Vey_NodeSelectControl::setSelected(bool selected) {
    selected_ = selected;
    selectFlag_->setSelected(selected);
}

void Vey_NodeSelectControl::onButtonClicked() {
    // The search ends before a node without a parent, so the topmost node is not asked.
    for (Node* node = this; node && node->getParent(); node = node->getParent()) {
        if (auto* delegate = dynamic_cast<Vey_ControlEventDelegate*>(node))
            return delegate->onControlClicked(*this);
    }
    selected_ ? unselect() : select();
}

// Unloaded keeps the base from loading its default layout first, so the coin loads just its own.
Vey_NodeSelectCoin::Vey_NodeSelectCoin(std::string_view file) : Vey_NodeSelectControl(Unloaded{}) {
    loadLayout(file.empty() ? "ccbfiles/obj_select_coin.ccbi" : file);
}
