/*
 * Draws the item pop-up from one of two ids: the uid of an owned piece, or a type id for a kind,
 * with the other id set to 0. Setting either redraws the window at once. Both ways meet in
 * resetByTID, where a null item stands for a bare kind. The suit section comes last, because the
 * background is stretched by the height that section gets.
 */
#include "Game/items/view/detail/Vey_LayerItemDetail.h"

#include <algorithm>

#include "Common/text/Format.h"
#include "Game/items/data/ItemLines.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/Vey_NodeEnchantIcon.h"
#include "Game/items/view/detail/Vey_LayerSuitDetail.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

/// These suits' panels are always scrolled, in a view that is so much shorter.
constexpr std::array longSuits{10026, 10027};
constexpr float longSuitCut = 300;
constexpr float screenMargins = 60;
constexpr float boardRim = 18;

constexpr bool hasRankBonus(ItemType type) {
    return isMonsterEquipment(type) && type != ItemType::ornament;
}

// The rune check depends on the order of the ItemType values, so a type inserted between these two
// would show a level as well.
constexpr bool showsLevel(ItemType type) {
    return hasRankBonus(type) || isBetween(type, ItemType::experienceRune, ItemType::rune4);
}

// One text fills the first label and hides the second; texts beyond the second are dropped.
void fillLines(const std::array<Member<Label>, 2>& labels, const std::vector<std::string>& texts) {
    for (size_t line = 0; line < labels.size(); ++line) {
        labels[line]->setVisible(line < texts.size());
        if (line < texts.size()) labels[line]->setText(texts[line]);
    }
}

}  // namespace

Ref<Vey_LayerItemDetail> Vey_LayerItemDetail::create(uint64_t uid) {
    const auto window = make<Vey_LayerItemDetail>();
    window->setItemUID(uid);
    // base_ is bound from the layout, so a null here means that the layout gave no such node, and
    // the caller gets no window. A uid without an item is not caught by this test.
    return window->base_ ? window : nullptr;
}

Ref<Vey_LayerItemDetail> Vey_LayerItemDetail::createByType(uint16_t typeId) {
    const auto window = make<Vey_LayerItemDetail>();
    window->setItemTID(typeId);
    return window->base_ ? window : nullptr;
}

bool Vey_LayerItemDetail::showOnScene(const Ref<Vey_LayerItemDetail>& window) {
    Scene* scene = engine::runningScene();
    // A null window is accepted and answered with false, so callers can pass on the result of a
    // create method unchecked.
    return window && scene && scene->addChild(window, ZOrder::detail);
}

bool Vey_LayerItemDetail::showItemDetailByUID(uint64_t uid) {
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
    // Only the type id is handed on, so the window has no uid: it shows level 1, no enchantment
    // and no lit suit parts. To show the piece itself, pass the result of create(uid) to
    // showOnScene.
    return item && showItemDetailByTID(item->itemID);
}

Vey_LayerItemDetail::Vey_LayerItemDetail() {
    loadLayout("ccbfiles/gui_item_information02.ccbi");
}

void Vey_LayerItemDetail::bind(LayoutBinder& layout) {
    layout.member("m_pNodeBase", base_);
    layout.member("m_pNodeBaseProperty", properties_);
    layout.member("m_pBackSprite", back_);
    layout.member("m_pItemName", name_);
    layout.member("m_pItemLevel", level_);
    layout.member("m_pDescribe", description_);
    layout.member("m_pItemIcon", picture_);
    layout.member("m_pItemFrame", frame_);
    layout.member("m_pTextAttack", baseLines_[0]);
    layout.member("m_pTextLife", baseLines_[1]);
    layout.members("m_pPropertyEx{}", furtherLines_);
    layout.member("m_pNodeAdd", bonus_);
    layout.member("m_pNodeNoAdd", noBonus_);
    layout.member("m_pAttackAdd", attackBonus_);
    layout.member("m_pHpAdd", hpBonus_);
    layout.member("m_pEnchantContainer", enchantment_);
    layout.member("m_pEnchantNode", enchantIcon_);
    layout.member("m_pEnchantAddTTF", enchantText_);
    stars_.bind(layout, "m_pStar{}");
    layout.button("onCloseClick", [this] { removeFromParent(); });
}

void Vey_LayerItemDetail::setItem(uint64_t uid, uint16_t typeId) {
    // Both ids are overwritten together, so a window that is given another item keeps nothing of
    // the former id.
    uid_ = uid;
    typeId_ = typeId;
    dirty();
    redrawIfDirty();
}

void Vey_LayerItemDetail::onResetWnd() {
    // The uid is looked at first, and 0 means that there is no owned piece. With both ids 0
    // nothing is drawn beyond hiding the enchantment.
    if (uid_ == 0) {
        enchantment_->setVisible(false);
        if (typeId_ == 0) return;
        level_->setText("Lv.1");
        return resetByTID(typeId_, nullptr);
    }
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid_);
    // If the item is gone, the window keeps what it showed before.
    if (!item) return;
    level_->setVisible(showsLevel(item->itemType));
    level_->setText(std::string("Lv.") + shown::level(item->itemLevel));
    showEnchantment(*item);
    resetByTID(item->itemID, item);
}

void Vey_LayerItemDetail::showEnchantment(const ItemData& item) {
    enchantment_->setVisible(item.enchantType != 0);
    if (item.enchantType == 0) return enchantText_->setText("没有任何附魔属性");
    // The holder may still have the icon of an item shown earlier.
    enchantIcon_->removeAllChildren();
    addCentered(*enchantIcon_, make<Vey_NodeEnchantIcon>(item.enchantType, Vey_NodeEnchantIcon::Use::mark));

    const auto* enchants = Vey_EnchantManage::getInstance();
    const int type = static_cast<int>(item.itemType);
    const float bonus =
        enchants->getEnchantAddValue(enchants->getEnchantAddTypeByEquipType(type), item.enchantLevel);
    // The description is itself a format string that takes the bonus. The enchantment's name is
    // joined on outside the format call, so a percent sign in it would do no harm.
    enchantText_->setText(enchants->convertEnchantTypeToChinese(item.enchantType) +
                          format(enchants->convertEquipEnchantDescriptionToChinese(type), bonus));
}

void Vey_LayerItemDetail::resetByTID(uint16_t typeId, const ItemData* item) {
    const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(typeId);
    if (!kind) return;
    stars_.show(kind->itemStar);
    // Without an item the look is that of rank 1, while the rank bonus below is looked up for rank
    // 0.
    NSGameHelper::setItemIconDetailByTid(typeId, item ? item->itemRank : 1, {picture_, name_, frame_});
    description_->setText(kind->description);
    showRankBonus(*kind, item ? item->itemRank : 0);
    fillLines(baseLines_, baseAttributeTexts(*kind, item));
    fillLines(furtherLines_, furtherAttributeTexts(*kind, item));
    showSuit(*kind);
}

void Vey_LayerItemDetail::showRankBonus(const ItemTemplete& kind, uint8_t rank) {
    const bool applies = hasRankBonus(kind.itemType);
    const RankAddTempLete* bonus =
        applies ? ItemManager::getInstance()->getRankAddByStarAndRank(kind.itemStar, rank) : nullptr;
    // There are three outcomes: the bonus, the note that there is none yet for a type that can
    // have one, or neither for types without rank bonuses.
    bonus_->setVisible(bonus != nullptr);
    noBonus_->setVisible(applies && !bonus);
    if (!bonus) return;
    // The table holds hundredths of a percent: 1250 is shown as +12.5%. Dividing by 100.0 and not
    // 100 keeps the fraction.
    attackBonus_->setText(format("+%0.1f%%", bonus->attackAdd / 100.0));
    hpBonus_->setText(format("+%0.1f%%", bonus->hpAdd / 100.0));
}

void Vey_LayerItemDetail::showSuit(const ItemTemplete& kind) {
    // The former section goes and the background shrinks back first, so that an item without a
    // suit, which returns early below, is left with the plain window.
    if (Node* old = suitView_) old->removeFromParent();
    makeRoomBelow(0);
    const auto panel =
        uid_ != 0 ? Vey_LayerSuitDetail::create(uid_) : Vey_LayerSuitDetail::createByTid(typeId_);
    if (!panel) return;

    const Size base = base_->getContentSize();
    const float panelHeight = panel->getContentSize().height;
    const bool isLong = std::ranges::find(longSuits, kind.suitID) != longSuits.end();
    const float room = getContentSize().height - base.height - screenMargins;
    // With a window 960 high and a base of 400, the room is 960 - 400 - 60 = 500. A panel of 700
    // then gets a view of 500, or of 700 - 300 = 400 for a long suit. The lower bound of 0 catches
    // a long suit's panel under 300 and a base that leaves no room.
    const float height = std::max(0.f, std::min(panelHeight - (isLong ? longSuitCut : 0), room));

    const auto container = make<Node>();
    // The container keeps the panel's full height even if the view is shorter; the difference is
    // what can be scrolled.
    container->setContentSize({base.width, panelHeight});
    addCentered(*container, panel);
    const auto view = make<ScrollView>(Size{base.width, height}, engine::ScrollDirection::vertical);
    view->setContainer(container);
    view->scrollToTop();
    // A view of 500 is placed at 18 - 250 = -232. It goes down by half its height while
    // makeRoomBelow moves the properties up by the same half.
    view->setPosition({0, boardRim - height / 2});
    suitView_ = base_->addChild(view);
    makeRoomBelow(height);
}

void Vey_LayerItemDetail::makeRoomBelow(float height) {
    // Measured from base_, whose size is not changed here, so repeated calls replace the extra
    // height and do not add to it. With a base of 400, a height of 500 makes the background 900
    // and puts the properties at 450; a height of 0 gives 400 and 200.
    const Size base = base_->getContentSize();
    back_->setContentSize({base.width, base.height + height});
    properties_->setPositionY((base.height + height) / 2);
}
