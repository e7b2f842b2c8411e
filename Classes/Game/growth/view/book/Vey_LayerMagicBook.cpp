/*
 * Draws the strip of books and, for the selected one, its cover, chest, progress and lock. The
 * selection is an index from 0 in the strip, while book ids count from 1, so the code converts by
 * one in both directions. A tap on the cover leads to the book's page: at once when the player's
 * level is below the book's, otherwise when the server has answered the request. Animating a cover
 * also writes to the book's record, so one drawing affects what the next one plays.
 */
#include "Game/growth/view/book/Vey_LayerMagicBook.h"

#include <ranges>

#include "Common/Lookup.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/view/book/BookCover.h"
#include "Game/growth/view/book/MagicBookChests.h"
#include "Game/growth/view/book/Vey_LayerMagicBookInside.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

using NSGameFunction::CCFunctionInterface;

constexpr size_t mostBooks = 6;
/// A newly opened book goes on to its idle animation after this long at the latest.
constexpr float unlockSeconds = 2;

Vey_MagicBookManager& manager() {
    return *Vey_MagicBookManager::getInstance();
}

void openLastBook() {
    CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerMagicBookInside>(manager().getLastBookID()));
}

}  // namespace

void Vey_LayerMagicBook::open() {
    CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerMagicBook>());
}

Vey_LayerMagicBook::Vey_LayerMagicBook() {
    setCommandBarVisible(false);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    loadLayout("ccbfiles/gui_main_grimoire.ccbi");
    // The strip comes first, because the selection is looked up among its icons. With no books the
    // call after it does nothing.
    fillStrip();
    onClick(firstSelection());
    listen(&Vey_LayerMagicBook::sc_magicBook_book_reward);
    // The reply opens whatever book is the manager's last one at that moment, not the one selected
    // in this window.
    onArrival({MagicBookBookInfoReply::id}, [] {
        Zan_Message::removeALLMessage();
        openLastBook();
    });
}

void Vey_LayerMagicBook::bind(LayoutBinder& layout) {
    layout.member("m_pNodeScroller", strip_);
    layout.member("m_pNode1", coverHolder_);
    layout.member("m_pNodeBox1", chestHolder_);
    layout.member("m_pNodeLock", lock_);
    layout.member("m_pLabelLock", levelNeeded_);
    layout.member("m_pLabelLock2", bookNeeded_);
    layout.member("m_pExpSprite", bar_);
    layout.member("m_pNodeComplete", completeMark_);
    layout.button("onCardClick", &Vey_LayerMagicBook::onCardClick);
    layout.button("onCloseClick", &Vey_LayerMagicBook::onClosedClicked);
}

// The strip

void Vey_LayerMagicBook::fillStrip() {
    const auto row = make<Node>();
    Size size{0, strip_->getContentSize().height};
    for (const Vey_MagicBookData& book : manager().getArray() | std::views::take(mostBooks)) {
        const auto icon = make<Vey_NodeBookMagicIcon>();
        icon->setObject(book);
        // The running width is the left edge of the next icon. Three icons of width 100 are placed
        // at 50, 150 and 250, and the row ends up 300 wide.
        icon->setPosition({size.width + icon->getSize().width / 2, size.height / 2});
        size.width += icon->getSize().width;
        // The third argument is the tag, by which a tap finds its way back to onClick. It is read
        // before the push, so the first icon gets 0.
        row->addChild(icon, {}, static_cast<int>(icons_.size()));
        icons_.push_back(icon);
    }
    row->setContentSize(size);
    strip_->setContainer(row);
}

/// The book last looked at, or else the one being collected.
int Vey_LayerMagicBook::firstSelection() const {
    // A last id of 3 gives index 2. An id that has no icon in the strip falls through to the
    // search below.
    if (const int last = manager().getLastBookID() - 1; elementAt(icons_, last)) return last;
    for (int index = 0; index < std::ssize(icons_); ++index) {
        // Relies on the books of the strip having the ids 1, 2, 3 and so on, in that order.
        const Vey_MagicBookData& book = *manager().findBook(index + 1);
        if (!book.isComplete() && manager().isOpen(book)) return index;
    }
    return 0;
}

void Vey_LayerMagicBook::onClick(int index) {
    // A tap on the book already selected is dropped, so its cover is not rebuilt in the middle of
    // an animation. The initial -1 matches no icon, so the constructor's call gets through.
    if (index == selected_ || !elementAt(icons_, index)) return;
    selected_ = index;
    for (const auto& icon : icons_) icon->setSelect(icon->getTag() == index);
    onRestShow(*selectedBook());
}

Vey_MagicBookData* Vey_LayerMagicBook::selectedBook() const {
    return manager().findBook(selected_ + 1);
}

// The selected book

void Vey_LayerMagicBook::onRestShow(Vey_MagicBookData& book) {
    // Cover and chest are made anew for each drawing, and their holders are emptied first so that
    // nothing piles up in them.
    const auto cover = make<BookCover>(book.type);
    coverHolder_->removeAllChildren();
    addCentered(*coverHolder_, cover);
    animate(*cover, book);

    const auto chest = make<Vey_NodeMagicBookBox>();
    chest->setObject(book);
    chestHolder_->removeAllChildren();
    addCentered(*chestHolder_, chest);

    const bool isOpen = manager().isOpen(book);
    bar_->setPercentage(book.process);
    completeMark_->setVisible(isOpen && book.isComplete());
    lock_->setVisible(!isOpen);
    if (!isOpen) showLock(book);
}

void Vey_LayerMagicBook::showLock(const Vey_MagicBookData& book) {
    levelNeeded_->setText(format(getText("20000456"), book.level));
    // The type doubles as the id, so book 3 names book 2. A book without a predecessor hides the
    // label.
    const Vey_MagicBookData* previous = manager().findBook(book.type - 1);
    bookNeeded_->setVisible(previous != nullptr);
    if (previous) bookNeeded_->setText(format(getText("20000491"), previous->name));
}

void Vey_LayerMagicBook::animate(BookCover& cover, Vey_MagicBookData& book) {
    // A closed book leaves before the record is touched. Were it marked here, its unlocking would
    // not be played once it opens.
    if (!manager().isOpen(book)) return cover.play("unlock", "unlock");
    // Compares with the player's level at the last unlocking noted. A book of level 30 noted at
    // level 28 plays the unlocking; with the player now at 30, that level is stored, and the next
    // drawing finds 30 > 30 false and moves on to the other cases.
    const bool newlyOpened = book.level > book.lastRoleLevel || !book.preUnlock;
    if (newlyOpened) {
        book.lastRoleLevel = Zan_RoleData::getInstance()->getLevel();
        book.preUnlock = true;
        cover.play("unlock", "collecting");
        cover.timers().once("unlocked", unlockSeconds, [&cover] { cover.play("collecting", "collecting"); });
    } else if (book.isComplete()) {
        book.lastProcess = book.process;
        cover.play("completed");
    } else {
        cover.play("collecting", "collecting");
    }
}

// Taps and replies

void Vey_LayerMagicBook::onCardClick() {
    const Vey_MagicBookData* book = selectedBook();
    if (!book) return;
    const auto bookID = static_cast<int8_t>(book->type);
    if (Zan_RoleData::getInstance()->getLevel() >= book->level)
        return manager().cs_magicBook_book_info(bookID);
    // This path waits for no reply, so the last book has to be set here, before the page is made
    // from it.
    manager().setLastBookID(bookID);
    openLastBook();
}

void Vey_LayerMagicBook::onClosedClicked() {
    setCommandBarVisible(true);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home);
}

void Vey_LayerMagicBook::sc_magicBook_book_reward(const MagicBookBookRewardResult& reply) {
    if (reply.result != magicBookSuccess) return;
    Zan_Message::removeALLMessage();
    // Not the selected book: after a slow reply the player may have moved on.
    const Vey_MagicBookData* book = manager().findBook(manager().getBoxBookID());
    const auto* icon = elementAt(icons_, manager().getBoxBookID() - 1);
    if (!book || !icon) return;
    (*icon)->setObject(*book);
    // The icon found above shows that the strip is not empty, so the constructor has selected a
    // book. It is redrawn even when the reward came from another one.
    onRestShow(*selectedBook());
    Zan_MessageList::showMessageDetail(gainsList(getText("20000382"), book->rewardArray), this);
}
