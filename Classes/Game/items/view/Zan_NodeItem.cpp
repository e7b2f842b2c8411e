/*
 * Builds item icons from four layouts. A factory makes the node, whose constructor loads the
 * layout and blanks the badges, the count and the piece mark; then showKind dresses it from a
 * template, or showOwned does so and adds what belongs to one owned item. Without a template the
 * icon stays as the constructor left it, save for what the factory itself writes. The factories
 * also set uid_ and opensByType_, which onIconClick reads to choose what a tap opens.
 */
#include "Game/items/view/Zan_NodeItem.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/Vey_EnchantEffect.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/player/data/Currency.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view usualLayout = "ccbfiles/obj_item_icon.ccbi";

/// Worn at a position: such an item always has a level and never a count.
constexpr bool isEquipmentLike(ItemType type) {
    // An ornament passes isMonsterEquipment but is left out here, so showOwned gives it a count,
    // and a level only from 2 up.
    return (isMonsterEquipment(type) && type != ItemType::ornament) || isTrainerEquipment(type);
}

std::string rewardName(const ItemTemplete& kind, uint32_t count) {
    return format("%s*%s", kind.name, NSGameHelper::FormatNumber(count));
}

}  // namespace

// Factories

Ref<Zan_NodeItem> Zan_NodeItem::create(uint64_t uid) {
    const auto icon = make<Zan_NodeItem>(usualLayout);
    icon->uid_ = uid;
    // Uid 0 is never looked up: item stays null, and the slot keeps the blank look of the
    // constructor.
    const ItemData* item = uid != 0 ? ItemManager::getInstance()->getItemDataByUID(uid) : nullptr;
    if (item) icon->showOwned(*item);
    // An item that arrived worn has no count of its own.
    if (item && item->itemNumber == 0) icon->showCount("");
    return icon;
}

Ref<Zan_NodeItem> Zan_NodeItem::create(const ItemData& item) {
    const auto icon = make<Zan_NodeItem>(usualLayout);
    icon->uid_ = item.itemUID;
    icon->showOwned(item);
    // Cleared after showOwned, because showKind hands name_ to the helper that fills the icon.
    icon->name_->setText("");
    return icon;
}

Ref<Zan_NodeItem> Zan_NodeItem::create(uint16_t typeId) {
    const auto icon = make<Zan_NodeItem>(usualLayout);
    // False for an unknown type; as uid_ is 0 too, a tap then opens nothing.
    icon->opensByType_ = icon->showKind(typeId) != nullptr;
    return icon;
}

Ref<Zan_NodeItem> Zan_NodeItem::create2(uint16_t typeId, uint32_t count) {
    const auto icon = make<Zan_NodeItem>("ccbfiles/obj_item_icon_4.ccbi");
    if (const ItemTemplete* kind = icon->showKind(typeId)) {
        // Replaces whatever showKind left in the name, so it has to follow it.
        icon->name_->setText(format("%s*%s", kind->name, shown::count(count)));
        icon->opensByType_ = true;
    }
    return icon;
}

Ref<Zan_NodeItem> Zan_NodeItem::create(uint16_t typeId, uint64_t need, uint64_t have, Tap tap) {
    const auto icon = make<Zan_NodeItem>("ccbfiles/obj_item_icon_3.ccbi");
    // showKind stands first because it also fills the icon: with the operands swapped,
    // Tap::ignored would skip it and leave the frame empty.
    icon->opensByType_ = icon->showKind(typeId) && tap == Tap::opensDetail;
    // Runs for an unknown type as well. Only diamonds are written with all their digits.
    showHaveAndNeed(*icon->need_, have, need,
                    typeId == CurrencyItem::diamonds ? Digits::all : Digits::shortened);
    return icon;
}

Ref<Zan_NodeItem> Zan_NodeItem::create(uint16_t typeId, uint32_t count, int rank, int level) {
    const auto icon = make<Zan_NodeItem>("ccbfiles/obj_item_icon_openbox.ccbi");
    // opensByType_ is left false and uid_ 0, which is what makes this icon ignore taps.
    if (const ItemTemplete* kind = icon->showKind(typeId)) {
        icon->name_->setText(rewardName(*kind, count));
        icon->rank_.showNumber(rank);
        icon->level_.showNumber(level);
    }
    return icon;
}

Ref<Zan_NodeItem> Zan_NodeItem::create(uint16_t typeId, uint32_t count, Name name) {
    const auto icon = make<Zan_NodeItem>(usualLayout);
    // showKind comes first, so a count of 0 still gets its picture. A count of 3 writes "x3"; 0
    // leaves the corner hidden.
    if (icon->showKind(typeId) && count != 0) icon->showCount(format("x%d", count));
    icon->setNameVisible(name == Name::shown);
    return icon;
}

Ref<Zan_NodeItem> Zan_NodeItem::createReward(uint16_t typeId, uint32_t count) {
    const auto icon = make<Zan_NodeItem>(usualLayout);
    if (icon->showKind(typeId)) icon->showCount(NSGameHelper::FormatNumber(count, "x"));
    icon->setNameVisible(false);
    return icon;
}

Ref<Zan_NodeItem> Zan_NodeItem::create(std::string_view picture, int star) {
    // No template is involved: typeId_ stays 0, and the picture and the star's frame are set
    // directly.
    const auto icon = make<Zan_NodeItem>(usualLayout);
    NSGameHelper::setSpriteFrame(icon->picture_, picture);
    NSGameHelper::setHeadFrame(icon->frame_, star, HeadFrame::item);
    return icon;
}

// The icon

Zan_NodeItem::Zan_NodeItem(std::string_view layout) {
    // Has to come first: loading binds the members that the next lines use.
    loadLayout(layout);
    level_.show("");
    rank_.show("");
    showCount("");
    pieceMark_->setVisible(false);
}

// The strings are the names used inside the layout files, so they must change together with those.
void Zan_NodeItem::bind(LayoutBinder& layout) {
    layout.member("ItemIcon", picture_);
    layout.member("IconFrame", frame_);
    layout.member("piece", pieceMark_);
    layout.member("ItemLevel", level_.text);
    layout.member("m_pSprite_level", level_.backdrop);
    layout.member("ItemRank", rank_.text);
    layout.member("m_pSprite_rank", rank_.backdrop);
    layout.member("ItemNum", count_);
    layout.member("name", name_);
    layout.member("neednum", need_);
    layout.member("m_pmenu", menu_);
    layout.member("size", size_);
    layout.button("onIconClick", &Zan_NodeItem::onIconClick);
}

const ItemTemplete* Zan_NodeItem::showKind(uint16_t typeId) {
    // Kept even when no template is found, so getItemType still answers the id that was asked for.
    typeId_ = typeId;
    const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(typeId);
    if (!kind) return nullptr;
    NSGameHelper::setItemIconDetailByTid(typeId, 0, {picture_, name_, frame_});
    // A range test: it relies on the piece types lying side by side in ItemType.
    pieceMark_->setVisible(isBetween(kind->itemType, ItemType::monsterPiece, ItemType::otherPiece));
    return kind;
}

void Zan_NodeItem::showOwned(const ItemData& item) {
    const ItemTemplete* kind = showKind(item.itemID);
    if (!kind) return;
    const bool isEquipment = isEquipmentLike(kind->itemType);
    // Equipment of level 1 shows its 1; another item of level 1 shows none, and at level 2 it
    // shows 2.
    if (isEquipment || item.itemLevel > 1) level_.showNumber(item.itemLevel);
    // For equipment the count stays blank and hidden, as the constructor set it.
    if (!isEquipment) setNum(item.itemNumber);
    rank_.showRank(item.itemRank);
    Vey_EnchantEffect::addTo(*this, item);
}

void Zan_NodeItem::showCount(std::string_view text) {
    count_->setText(text);
    // An empty text hides the label too, which is how the constructor and create(uid) remove the
    // count.
    count_->setVisible(!text.empty());
}

void Zan_NodeItem::setNum(int64_t count) {
    showCount(std::to_string(count));
}

void Zan_NodeItem::setTouch(bool enabled) {
    // The menu may be absent; the call then does nothing.
    if (menu_) menu_->setTouchEnabled(enabled);
}

void Zan_NodeItem::setNameVisible(bool visible) {
    name_->setVisible(visible);
}

void Zan_NodeItem::setItemlevel(std::string_view text) {
    if (!text.empty()) level_.show(text);
}

Size Zan_NodeItem::getNodeSize() const {
    return size_->getContentSize();
}

Color Zan_NodeItem::getNodeColor() {
    logInfo("旧的获取颜色方法 Zan_NodeItem::getNodeColor()");
    return {68, 68, 68};
}

void Zan_NodeItem::onIconClick() {
    // The way by type wins and returns. An icon of an owned item has opensByType_ false and falls
    // through to its uid, which needs isClick_. After setCanClick(false) a kind's icon falls
    // through as well, and its uid of 0 stops it there.
    if (opensByType_ && canClick_) return openItemDetailByType(typeId_);
    if (uid_ != 0 && isClick_) openItemDetail(uid_);
}
