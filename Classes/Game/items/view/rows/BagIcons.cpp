/*
 * Draws item icons and keeps the selection among them single by way of a notification. A tap marks
 * the icon and posts its value; an icon that was marked before hears this, finds another value
 * than its own and unmarks itself. The derived constructors load their layout first, because that
 * binds the members which the drawing steps write to. Drawing a new item in a selectable icon also
 * clears the item's new flag in ItemManager.
 */
#include "Game/items/view/rows/BagIcons.h"

#include <charconv>

#include "Common/text/Format.h"
#include "Game/items/data/BagLists.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/items/view/Vey_EnchantEffect.h"
#include "Game/items/view/bagFeatures.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/placement.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view equipmentLayout = "ccbfiles/obj_bag_equip_icon.ccbi";

}  // namespace

// Selection

uint64_t Vey_BagNodeIcon::selectedValue(std::string_view payload) {
    // This 0 is the answer for a payload that does not start with a digit or is too large for 64
    // bits, since from_chars then writes nothing.
    uint64_t value = 0;
    std::from_chars(payload.data(), payload.data() + payload.size(), value);
    return value;
}

void Vey_BagNodeIcon::bind(LayoutBinder& layout) {
    layout.member("ItemIcon", picture_);
    layout.member("IconFrame", frame_);
    layout.member("m_pNodeSelect", selectionMark_);
    layout.member("m_pNodeNew", newMark_);
    layout.button("onIconClick", &Vey_BagNodeIcon::onIconClick);
}

void Vey_BagNodeIcon::setSelected(bool selected) {
    selectionMark_->setVisible(selected);
    // The icon observes before it posts, so it may hear its own value, which leaves it marked.
    // With icon 5 marked, a tap on icon 8 posts "8": icon 5 compares 8 with 5, hides its mark and
    // stops observing. Deselecting posts nothing.
    followSelection();
    if (selected) engine::notify(selectionChanged, std::to_string(value()));
}

void Vey_BagNodeIcon::checkIsSelct(uint64_t selected) {
    selectionMark_->setVisible(selected == value());
    followSelection();
}

void Vey_BagNodeIcon::followSelection() {
    // Only a marked icon has anything to lose by another's selection, so the unmarked ones do not
    // observe. Each change of the mark has to be followed by this call.
    if (!isSelected()) return engine::stopObserving(this, selectionChanged);
    engine::observe(this, selectionChanged, [this](std::string_view payload) { onReciveMessage(payload); });
}

void Vey_BagNodeIcon::onIconClick() {
    // A tap on the icon that is already selected posts nothing again.
    if (use_ != Use::plain && !isSelected()) setSelected(true);
}

void Vey_BagNodeIcon::onEnter() {
    Widget::onEnter();
    // onExit ended the observation but left the mark, so an icon that comes back marked has to
    // take it up again.
    followSelection();
}

void Vey_BagNodeIcon::onExit() {
    // The observer captures this icon by its bare pointer and must not outlast the icon's time in
    // the scene.
    engine::stopObserving(this, selectionChanged);
    Widget::onExit();
}

// Looks

void Vey_BagNodeIcon::setHeadFrame(bool visible) {
    frame_->setVisible(visible);
}

Size Vey_BagNodeIcon::getIconSize() const {
    return picture_->getContentSize();
}

void Vey_BagNodeIcon::showKind(const ItemTemplete* kind) {
    if (!kind) return;
    NSGameHelper::setSpriteFrame(picture_, kind->icon);
    NSGameHelper::setHeadFrame(frame_, kind->itemStar, HeadFrame::item);
}

void Vey_BagNodeIcon::showNewMark(bool isNew) {
    if (isNew && use_ == Use::grid) playHint(*newMark_, "new");
}

void Vey_BagNodeIcon::showItem(const ItemData& item) {
    showKind(item.getTemplete());
    // The mark is drawn before the flag is cleared, since the clearing may change the very record
    // that item refers to. An enchantGrid icon clears the flag too, though it shows no mark.
    showNewMark(item.isNew);
    if (item.isNew && use_ != Use::plain) ItemManager::getInstance()->clearNewMark(item.itemUID);
}

void Vey_BagNodeIcon::playHint(Node& holder, std::string_view timeline) {
    const engine::Layout hint = engine::readLayout("ccbfiles/efc_bag_new.ccbi");
    // Without the layout only the hint is left out; the icon itself stays usable.
    if (!hint) return;
    addCentered(holder, hint.root);
    hint.timelines->play(timeline);
}

// Equipment

Vey_BagEquipIcon::Vey_BagEquipIcon(const ItemData& item, Use use, WornMark wornMark)
    : Vey_BagNodeIcon(item.itemUID, use), typeId_(item.itemID) {
    loadLayout(equipmentLayout);
    showItem(item);
    Vey_EnchantEffect::addTo(*frame_, item);
    level_->setText(std::to_string(item.itemLevel));
    rank_.show(item.itemRank);
    wornMark_->setVisible(wornMark == WornMark::shown && item.itemGerID != 0);
}

Vey_BagEquipIcon::Vey_BagEquipIcon(uint16_t typeId)
    : Vey_BagNodeIcon(0, Use::grid), typeId_(typeId), isKind_(true) {
    loadLayout(equipmentLayout);
    showKind(ItemManager::getInstance()->getItemTempleteByID(typeId));
    rank_.show(0);
    levelBadge_->setVisible(false);
    wornMark_->setVisible(false);
}

void Vey_BagEquipIcon::bind(LayoutBinder& layout) {
    Vey_BagNodeIcon::bind(layout);
    layout.member("m_pLevelNode", levelBadge_);
    layout.member("m_pLevel", level_);
    rank_.bind(layout);
    layout.member("m_pEquipedFlag", wornMark_);
}

const ItemData* Vey_BagEquipIcon::getItemData() const {
    return ItemManager::getInstance()->getItemDataByUID(getUID());
}

Label* Vey_BagEquipIcon::getLevelTTF() const {
    return level_;
}

void Vey_BagEquipIcon::setItemlevel(std::string_view text) {
    if (!text.empty()) level_->setText(text);
}

void Vey_BagEquipIcon::onIconClick() {
    // A plain icon opens at the first tap. A selectable one is selected by the first and opens at
    // the second, as isSelected is then true. A kind has no owned item to open.
    if (opensDetail_ && !isKind_ && (use_ == Use::plain || isSelected())) return openItemDetail(getUID());
    Vey_BagNodeIcon::onIconClick();
}

// Other items

Vey_BagItemIcon::Vey_BagItemIcon(const ItemData& item, Use use) : Vey_BagNodeIcon(item.itemUID, use) {
    loadLayout("ccbfiles/obj_bag_item_icon.ccbi");
    showItem(item);
    countBadge_->setVisible(item.itemType != ItemType::formula);
    count_->setText(std::to_string(item.itemNumber));
    // Judged once, as the icon is made: materials that change later show only on a new icon.
    if (use != Use::plain && canBeComposed(item)) playHint(*composeHint_, "message");
}

void Vey_BagItemIcon::bind(LayoutBinder& layout) {
    Vey_BagNodeIcon::bind(layout);
    layout.member("m_pNumNode", countBadge_);
    layout.member("m_pNum", count_);
    layout.member("m_pComposeNode", composeHint_);
}

bool Vey_BagItemIcon::checkMaterial(const Vey_ComposeTemplate& formula) {
    return sMaterialsHelper(formula).enough;
}

bool Vey_BagItemIcon::canBeComposed(const ItemData& item) {
    // A formula is looked up by its own type id, and one without a template cannot be composed.
    // Other items go by the homeland's rule.
    if (item.itemType == ItemType::formula) {
        const Vey_ComposeTemplate* formula =
            Vey_ComposeMgr::getInstance()->getComposeTemplateByID(item.itemID);
        return formula && checkMaterial(*formula);
    }
    return canComposeInHomeland(item.itemID);
}
