/*
 * Shows one book's page: its cover and totals, the grid of its entries, and the form cards and
 * chest of the selected entry. Selecting an entry makes new cards, while a redraw only hands the
 * existing ones the current records, so replies need do little more than mark the page dirty.
 * Cards and chest look their entry up in the manager's last book, which must therefore be the book
 * shown here. Cells and the selection count from 0, the entries' order from 1.
 */
#include "Game/growth/view/book/Vey_LayerMagicBookInside.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/view/book/BookCover.h"
#include "Game/growth/view/book/Vey_LayerMagicBook.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/player/data/ItemAttribute.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

namespace {

Vey_MagicBookManager& manager() {
    return *Vey_MagicBookManager::getInstance();
}

// Replaces whatever the holder contains with a new part, and returns that part so the page can go
// on filling it.
template <class Part>
Ref<Part> renew(Node& holder) {
    const auto part = make<Part>();
    holder.removeAllChildren();
    addCentered(holder, part);
    return part;
}

}  // namespace

Vey_LayerMagicBookInside::Vey_LayerMagicBookInside(int bookID) : bookID_(bookID) {
    loadLayout("ccbfiles/gui_grimoire_inside.ccbi");
    if (book()) showCover(*book());
    // Makes the cards and the chest that onResetWnd fills.
    showGers(0);
    listen(&Vey_LayerMagicBookInside::sc_magicbook_picture_reward);
    listen(&Vey_LayerMagicBookInside::sc_magicbook_swallow_ger);
    redrawOn({MagicBookBookDetail::id});
    // A picked monster may leave while the page is open: its card offers the pick again.
    redrawOn(gerRemovals);
}

void Vey_LayerMagicBookInside::bind(LayoutBinder& layout) {
    layout.member("m_pName", name_);
    layout.member("m_pDesStar", totalsCaption_);
    layout.members("m_pAttNum{}", totals_);
    layout.member("m_pNodeCard", coverHolder_);
    layout.member("m_pUnlock", lock_);
    layout.member("m_pNodeList", gridHolder_);
    // These names are numbered from 0, so the number in the name equals the form.
    layout.members("m_pNodeShape{}", cardHolders_, 0);
    layout.member("m_pNodeBox", chestHolder_);
    layout.button("onCloseClick", &Vey_LayerMagicBookInside::onCloseClick);
}

Vey_MagicBookData* Vey_LayerMagicBookInside::book() const {
    return manager().findBook(bookID_);
}

const Vey_MagicBookGerData* Vey_LayerMagicBookInside::selectedEntry() const {
    return manager().findEntry(bookID_, selected_ + 1);
}

// Drawing

void Vey_LayerMagicBookInside::showCover(const Vey_MagicBookData& book) {
    // The colour is that of a star one above the book's id, so book 1 takes the colour of star 2.
    NSGameHelper::setNameByStar(name_, book.name, bookID_ + 1);
    totalsCaption_->setText(format(getText("20000489"), book.name));
    const auto cover = make<BookCover>(bookID_);
    addCentered(*coverHolder_, cover);
    cover->play("completed", "completed");
}

/// The cards are new for each entry, so that none goes on with the effect of another's feeding.
void Vey_LayerMagicBookInside::showGers(int index) {
    // Set before anything else, since selectedEntry reads it.
    selected_ = index;
    dirty();
    if (!selectedEntry()) return;
    for (size_t form = 0; form < cards_.size(); ++form)
        cards_[form] = renew<Vey_NodeMagicBookGerCard>(*cardHolders_[form]);
    chest_ = renew<Vey_NodeMagicBookInsideBox>(*chestHolder_);
}

void Vey_LayerMagicBookInside::onResetWnd() {
    if (!book()) return;
    // The shelf also opens the page of a book the player cannot use yet, so the lock has to be
    // decided here too.
    lock_->setVisible(!manager().isOpen(*book()));
    for (int16_t attribute = 1; const auto& total : totals_) setTypeValue(*total, attribute++);
    grid_.show(gridHolder_, book()->entries.size(), [this](int index) { return makeCell(index); });
    TableView* view = grid_.getTable();
    // Dragging is enabled only when there is something to scroll to: content 600 high in a view of
    // 500 scrolls, 400 does not. The grid must have been filled before, as its content height
    // depends on the cells.
    view->setTouchEnabled(view->getContainer()->getContentSize().height > view->getContentSize().height);

    const Vey_MagicBookGerData* entry = selectedEntry();
    if (!entry) return;
    for (int form = 0; const auto& card : cards_) card->setShape(*entry, form++);
    chest_->setObject(*entry);
}

Ref<Node> Vey_LayerMagicBookInside::makeCell(int index) const {
    const auto cell = make<Vey_NodeMagicBookGer>();
    cell->setTag(index);
    cell->setSelect(index == selected_);
    if (const Vey_MagicBookGerData* entry = manager().findEntry(bookID_, index + 1)) cell->setObject(*entry);
    return cell;
}

// Decimal attributes are stored in hundredths of a percent: a total of 1250 is shown as 12.50%,
// whereas for a plain attribute it stays 1250. The caller must have made sure that the book
// exists.
void Vey_LayerMagicBookInside::setTypeValue(Label& label, int16_t attribute) const {
    const int64_t total = book()->getAttriNum(attribute);
    label.setText(isAttrValueDecimal(eItem_Attribute_Type{attribute})
                      ? format("%0.2f%%", static_cast<double>(total) / 100)
                      : format("%lld", total));
}

// Taps and replies

void Vey_LayerMagicBookInside::onIconClick(const Vey_NodeMagicBookGer& cell) {
    // Selecting the same entry again would replace its cards and cut short a running effect.
    if (cell.getTag() != selected_) showGers(cell.getTag());
}

void Vey_LayerMagicBookInside::onCloseClick() {
    // Picks are kept in the manager's records and would outlive the page, so they are cleared on
    // leaving.
    if (Vey_MagicBookData* shown = book()) {
        for (Vey_MagicBookGerData& entry : shown->entries) entry.toEatGerID = 0;
    }
    Vey_LayerMagicBook::open();
}

// The card that sent the request hears the same reply and plays its effect. The page only redraws
// and does not renew the cards, so that effect can run on.
void Vey_LayerMagicBookInside::sc_magicbook_swallow_ger(const MagicBookSwallowGerResult& reply) {
    if (reply.result != magicBookSuccess) return;
    Zan_Message::removeALLMessage();
    dirty();
}

void Vey_LayerMagicBookInside::sc_magicbook_picture_reward(const MagicBookPictureRewardResult& reply) {
    const Vey_MagicBookGerData* entry = selectedEntry();
    if (reply.result != magicBookSuccess || !entry) return;
    Zan_Message::removeALLMessage();
    chest_->setGerReward();
    dirty();
    Zan_MessageList::showMessageDetail(gainsList(getText("20000382"), entry->rewardArray), this);
}
