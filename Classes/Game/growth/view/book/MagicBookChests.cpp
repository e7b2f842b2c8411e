/*
 * Shows the reward chests of books and entries, and opens them on a tap. A node keeps just an id
 * or order, and describe looks the data up again each time, so both the picture and the opened
 * chest follow the manager's current state. The claim goes out through the manager.
 */
#include "Game/growth/view/book/MagicBookChests.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/render/Pictures.h"

namespace {

Vey_MagicBookManager& manager() {
    return *Vey_MagicBookManager::getInstance();
}

}  // namespace

void MagicBookChestNode::bind(LayoutBinder& layout) {
    layout.member("m_pMenuItemImage2", button_);
    // Described at the moment of the tap, so progress made since the last showLook counts.
    layout.button("onBoxClick", [this] { showChest(describe()); });
}

void MagicBookChestNode::showLook(const MagicBookChest& frames) {
    // The sheet has to be loaded before its frames can be set by name.
    if (!manager().getResFile().empty()) engine::loadSheet(manager().getResFile());
    const Chest chest = describe();
    // Claimed matters only once the chest is earned; until then the closed frame shows.
    const std::string& earnedLook = chest.claimed ? frames.empty : frames.open;
    NSGameHelper::setMenuItemImage4AllState(button_, chest.earned ? earnedLook : frames.close);
}

// A book's

Vey_NodeMagicBookBox::Vey_NodeMagicBookBox() {
    loadLayout("ccbfiles/obj_grimoire_box.ccbi");
}

void Vey_NodeMagicBookBox::setObject(const Vey_MagicBookData& book) {
    // Set before showLook, which calls describe and so needs the id.
    bookID_ = static_cast<int8_t>(book.type);
    showLook(book.chest);
}

Chest Vey_NodeMagicBookBox::describe() const {
    const Vey_MagicBookData* book = manager().findBook(bookID_);
    if (!book) return {};
    // Full progress is not enough: the trainer must also have the book's level.
    const bool earned = Zan_RoleData::getInstance()->getLevel() >= book->level && book->isComplete();
    // The callback copies the id, so it does not depend on this node still being there.
    return {.title = book->name,
            .rewards = &book->rewardArray,
            .earned = earned,
            .claimed = earned && book->isClaimed(),
            .onClaim = [bookID = bookID_] { manager().cs_magicBook_book_reward(bookID); }};
}

// An entry's

Vey_NodeMagicBookInsideBox::Vey_NodeMagicBookInsideBox() {
    loadLayout("ccbfiles/obj_grimoire_inside_box.ccbi");
}

void Vey_NodeMagicBookInsideBox::bind(LayoutBinder& layout) {
    // The base binds the button and its tap; without this call only the name would be bound.
    MagicBookChestNode::bind(layout);
    layout.member("m_pName", name_);
}

void Vey_NodeMagicBookInsideBox::setObject(const Vey_MagicBookGerData& entry) {
    order_ = entry.orderID;
    if (const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(entry.gerType))
        NSGameHelper::setNameByStar(name_, format(getText("20000488"), kind->getGerName(gerFormCount)),
                                    kind->star);
    showLook(entry.chest);
}

// Marks the entry as claimed after a successful claim, which the manager's reply handler leaves to
// the chest. Only state 3 passes, so a second call does nothing.
void Vey_NodeMagicBookInsideBox::setGerReward() {
    Vey_MagicBookGerData* entry = manager().findLastBookEntry(order_);
    if (!entry || !entry->isClaimable()) return;
    entry->state = magicBookClaimed;
    showLook(entry->chest);
}

Chest Vey_NodeMagicBookInsideBox::describe() const {
    // The order is looked up in the last book, so that must be the book that this entry belongs
    // to.
    const Vey_MagicBookGerData* entry = manager().findLastBookEntry(order_);
    if (!entry) return {};
    // The title is the label's text, so setObject has to fill in the name first.
    return {.title = name_->getText(),
            .rewards = &entry->rewardArray,
            .earned = entry->isClaimable() || entry->isClaimed(),
            .claimed = entry->isClaimed(),
            .onClaim = [order = order_] {
                manager().cs_magicbook_picture_reward(manager().getLastBookID(), order);
            }};
}
