/*
 * Keeps the books and their progress, sends the player's requests and applies the replies. The
 * handlers find their book, entry and form through the ids noted when the request was sent, so
 * these must be set before sending and a later request redirects a reply still on its way.
 * Questions about an entry's forms also refer to the last book, whose level and predecessor decide
 * whether feeding can start.
 */
#include "Game/growth/data/Vey_MagicBookManager.h"

#include "Common/Lookup.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"

namespace {

// The text of a failure has the id of its request's base plus the result code.
constexpr int swallowFailureBase = 20000456;
constexpr int rewardFailureBase = 20000470;
/// The one swallow failure whose number the reward failures had taken.
constexpr uint8_t lateSwallowFailure = 15;
// The base plus 15 would be 20000471, which is the text of reward failure 1, so this code has a
// text of its own.
constexpr int lateSwallowFailureText = 20000490;

// Clears the messages first, so that the wait box of the request goes away even when there is no
// text to show.
void showFailure(int textId) {
    Zan_Message::removeALLMessage();
    const std::string text = findText(textId);
    if (!text.empty()) Zan_Message::showMessage(text);
}

}  // namespace

Vey_MagicBookManager::Vey_MagicBookManager() {
    listen(&Vey_MagicBookManager::sc_magicBook_book_info);
    listen(&Vey_MagicBookManager::sc_magicBook_book_reward);
    listen(&Vey_MagicBookManager::sc_magicbook_picture_reward);
    listen(&Vey_MagicBookManager::sc_magicbook_summary);
    listen(&Vey_MagicBookManager::sc_magicbook_swallow_ger);
    listen(&Vey_MagicBookManager::sc_magicbook_book_detail);
}

// An id of 0, which lastBookID_ holds before the first request, finds no book.
Vey_MagicBookData* Vey_MagicBookManager::findBook(int bookID) {
    return elementAt(table_.books, bookID - 1);
}

Vey_MagicBookGerData* Vey_MagicBookManager::findEntry(int bookID, int order) {
    Vey_MagicBookData* book = findBook(bookID);
    return book ? elementAt(book->entries, order - 1) : nullptr;
}

// The type counts from 1, so the book before it is at type - 2: book 3 asks the one at index 1.
// The first book needs only the level.
bool Vey_MagicBookManager::isOpen(const Vey_MagicBookData& book) const {
    if (Zan_RoleData::getInstance()->getLevel() < book.level) return false;
    const Vey_MagicBookData* previous = elementAt(table_.books, book.type - 2);
    return book.type <= 1 || (previous && previous->isComplete());
}

std::vector<uint64_t> Vey_MagicBookManager::candidatesFor(const Vey_MagicBookGerData& entry, int form) {
    std::vector<uint64_t> candidates;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        // The rank must match exactly: forms 0, 1 and 2 take ranks 0, 10 and 20, and a monster of
        // a higher rank does not fit.
        if (monster->typeID != entry.gerType || monster->quallity != entry.rankOfForm(form)) continue;
        // Monsters in the homeland or in the team are not offered as food.
        if (monster->isHomelandGer || Zan_TeamData::getInstance()->checkInTeam(monster->gerID)) continue;
        candidates.push_back(monster->gerID);
    }
    return candidates;
}

bool Vey_MagicBookManager::isLastBookOpen() const {
    const Vey_MagicBookData* book = elementAt(table_.books, lastBookID_ - 1);
    return book && isOpen(*book);
}

// With state 1 in an open book, form 0 is collected, form 1 wants a monster or has one picked, and
// form 2 waits. A claimed entry has all three collected.
FormState Vey_MagicBookManager::stateOfForm(const Vey_MagicBookGerData& entry, int form) const {
    if (form < entry.formsCollected()) return FormState::collected;
    if (!entry.canFeed(form, isLastBookOpen())) return FormState::waiting;
    // The pick is checked against the current candidates, since the monster may have joined the
    // team or changed its rank after it was picked.
    const bool picked = std::ranges::count(candidatesFor(entry, form), entry.toEatGerID) > 0;
    return picked ? FormState::picked : FormState::wantsMonster;
}

bool Vey_MagicBookManager::hasMonsterFor(const Vey_MagicBookGerData& entry) const {
    // The state is the number of filled forms and so also the index of the next one: state 1 looks
    // for a monster for form 1. The claimed state 9 is kept out.
    const bool unclaimed = entry.state >= 0 && entry.state <= entry.formCount;
    return unclaimed && isLastBookOpen() && !candidatesFor(entry, entry.state).empty();
}

void Vey_MagicBookManager::setLastRoleLevel(int32_t level) {
    for (Vey_MagicBookData& book : table_.books) book.lastRoleLevel = level;
}

void Vey_MagicBookManager::cs_magicbook_summary() {
    send(MagicBookSummary{});
}

// Matches the books by position; those beyond the end of the reply keep their values.
void Vey_MagicBookManager::sc_magicbook_summary(const MagicBookSummaryReply& reply) {
    for (size_t i = 0; i < std::min(reply.books.size(), table_.books.size()); ++i) {
        Vey_MagicBookData& book = table_.books[i];
        book.level = reply.books[i].level;
        book.state = reply.books[i].state;
        // Both get the same value, so that the progress loaded here does not look like a change to
        // be played.
        book.process = book.lastProcess = reply.books[i].process;
        // The book before it was updated in the previous round, so this relies on going through
        // the books in order.
        book.preUnlock = i == 0 || table_.books[i - 1].isComplete();
    }
    // The feature opens with its first book, so the home page's lock and the books tell one level.
    if (!reply.books.empty() && !table_.books.empty())
        levelLimit_ =
            static_cast<int16_t>(std::ranges::min(table_.books, {}, &Vey_MagicBookData::level).level);
}

void Vey_MagicBookManager::cs_magicBook_book_info(int8_t bookID) {
    // Noted before sending, as the reply is applied to this book.
    lastBookID_ = bookID;
    Zan_Message::showWait();
    send(MagicBookBookInfo{bookID});
}

void Vey_MagicBookManager::sc_magicBook_book_info(const MagicBookBookInfoReply& reply) {
    Vey_MagicBookData* book = findBook(lastBookID_);
    if (!book) return;
    book->att = reply.totals.byKind;
    // A reply without entry states gives an empty text, which leaves the entries as they are.
    book->setEntryStates(reply.entryStates.value_or(""));
}

void Vey_MagicBookManager::sc_magicbook_book_detail(const MagicBookBookDetail& push) {
    Vey_MagicBookData* book = findBook(lastBookID_);
    if (!book) return;
    book->att = push.totals.byKind;
    book->setEntryStates(push.entryStates);
    book->state = push.state;
    // lastProcess stays behind here, so the book window can still see how far the progress has
    // moved.
    book->process = push.process;
}

void Vey_MagicBookManager::cs_magicbook_swallow_ger(int8_t bookID, int16_t order, uint64_t gerID,
                                                    int8_t pos) {
    lastBookID_ = bookID;
    lastOrder_ = order;
    lastPos_ = pos;
    Zan_Message::showWait();
    send(MagicBookSwallowGer{bookID, order, gerID, pos});
}

// After a failure the pick and the state stay as they were, so the player can try again.
void Vey_MagicBookManager::sc_magicbook_swallow_ger(const MagicBookSwallowGerResult& reply) {
    if (reply.result == lateSwallowFailure) return showFailure(lateSwallowFailureText);
    if (reply.result != magicBookSuccess) return showFailure(swallowFailureBase + reply.result);
    Vey_MagicBookGerData* entry = findEntry(lastBookID_, lastOrder_);
    if (!entry) return;
    entry->toEatGerID = 0;
    // The position is the form plus 1, which is also the number of forms now filled: feeding form
    // 1 sends 2 and leaves state 2.
    if (lastPos_ >= 1 && lastPos_ <= entry->formCount) entry->state = static_cast<int8_t>(lastPos_);
}

void Vey_MagicBookManager::cs_magicbook_picture_reward(int8_t bookID, int8_t order) {
    Zan_Message::showWait();
    send(MagicBookPictureReward{bookID, order});
}

// On success the entry's chest marks it as claimed.
void Vey_MagicBookManager::sc_magicbook_picture_reward(const MagicBookPictureRewardResult& reply) {
    if (reply.result != magicBookSuccess) showFailure(rewardFailureBase + reply.result);
}

void Vey_MagicBookManager::cs_magicBook_book_reward(int8_t bookID) {
    // Kept apart from lastBookID_, so that looking at another book does not move the claimed mark
    // to it.
    boxBookID_ = bookID;
    Zan_Message::showWait();
    send(MagicBookBookReward{bookID});
}

void Vey_MagicBookManager::sc_magicBook_book_reward(const MagicBookBookRewardResult& reply) {
    if (reply.result != magicBookSuccess) return showFailure(rewardFailureBase + reply.result);
    if (Vey_MagicBookData* book = findBook(boxBookID_)) book->state = magicBookClaimed;
}
