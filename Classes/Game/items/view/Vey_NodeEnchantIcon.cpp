/*
 * Shows one enchant type and keeps the choice single without a common owner. An icon that lights
 * up posts its type, and the icons already lit compare it with their own and go dark if it
 * differs. The visibility of the light is the only record of the choice, so followSelection must
 * run after each change to it.
 */
#include "Game/items/view/Vey_NodeEnchantIcon.h"

#include "Common/xml/Zan_XmlNode.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "engine/controls/Menu.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Sprite.h"

// The layout must load first, since it binds the icon, the menu and the light that the next steps
// use.
Vey_NodeEnchantIcon::Vey_NodeEnchantIcon(int type, Use use) : type_(type) {
    loadLayout("ccbfiles/obj_enchant_eight.ccbi");
    const auto picture = make<Sprite>(Vey_EnchantManage::getInstance()->getEnchantAttributeIconfile(type));
    picture->setFitBox(getContentSize());
    icon_->setNormalImage(picture);
    setIsCanClick(use == Use::choice);
    setSelected(false);
}

void Vey_NodeEnchantIcon::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSelect", light_);
    layout.member("m_pMenuItemImage", icon_);
    layout.member("menu", menu_);
    layout.button("onSelectClick", &Vey_NodeEnchantIcon::onSelectClick);
}

// A mark takes no touches at all, so that the card under it gets them.
bool Vey_NodeEnchantIcon::getIsCanClick() const {
    return menu_->isTouchEnabled();
}

void Vey_NodeEnchantIcon::setIsCanClick(bool clickable) {
    menu_->setTouchEnabled(clickable);
}

bool Vey_NodeEnchantIcon::isSelected() const {
    return light_->isVisible();
}

// Suppose 3 is lit and 5 gets lit: 5 posts "5", and 3 hears it, goes dark and stops observing. The
// post comes before followSelection, so a newly lit icon does not yet listen to its own message.
void Vey_NodeEnchantIcon::setSelected(bool selected) {
    light_->setVisible(selected);
    if (selected) engine::notify(selectionChanged, std::to_string(type_));
    followSelection();
}

void Vey_NodeEnchantIcon::checkIsSelct(int selectedType) {
    light_->setVisible(selectedType == type_);
    followSelection();
}

// Leaving ends the observing but does not touch the light, so an icon that returns lit has to
// register again.
void Vey_NodeEnchantIcon::onEnter() {
    Widget::onEnter();
    followSelection();
}

void Vey_NodeEnchantIcon::onExit() {
    engine::stopObserving(this, selectionChanged);
    Widget::onExit();
}

// A tap on the lit icon changes nothing, so the choice cannot be cleared by tapping. The window is
// told before the message goes out and can thus tell a tap from a call to setSelected.
void Vey_NodeEnchantIcon::onSelectClick() {
    if (isSelected()) return;
    if (auto* window = findAncestor<EnchantIconListener>()) window->setIsClickEnchantIcon(true);
    setSelected(true);
}

// Only a lit icon has anything to learn from another's choice.
void Vey_NodeEnchantIcon::followSelection() {
    if (!isSelected()) return engine::stopObserving(this, selectionChanged);
    engine::observe(this, selectionChanged, [this](std::string_view type) { onReciveMessage(type); });
}

// The type passes through 8 bits, which leaves the types 1 to 8 as they are.
void Vey_NodeEnchantIcon::onReciveMessage(std::string_view selectedType) {
    checkIsSelct(static_cast<uint8_t>(parseValue<int>(selectedType)));
}
