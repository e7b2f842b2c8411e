// The magic book: feeding it monsters, and the rewards of its entries and books.
#include "sandbox/growth/MagicBook.h"

#include "Common/Lookup.h"
#include "Game/growth/data/MagicBookMessages.h"
#include "Game/growth/data/Vey_MagicBookData.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

using Entry = Vey_MagicBookGerData;

// The book of type 1 opens at level 30, type 2 at 45 and type 3 at 60; levelOf does the sum.
constexpr int firstBookLevel = 30;
constexpr int levelsBetweenBooks = 15;

// The values go to the client as they stand, and 5 is left out, so a new name must not shift those
// after it.
enum SwallowRefusal : uint8_t {
    noBook = 1,
    levelTooLow = 2,
    bookLocked = 3,
    noEntry = 4,
    wrongForm = 6,
    noMonster = 7,
    wrongKind = 8,
    wrongRank = 9
};
enum RewardRefusal : uint8_t { notEarned = 1, claimedBefore = 2, noReward = 3 };

/// The client's records, of which only the states are saved.
struct Library {
    static constexpr auto name = "magicbook";
    // Each player's library starts as a full copy of the table, with rewards and bonuses beside
    // the states, so the other methods need no second lookup.
    std::vector<Vey_MagicBookData> books = MagicBookTable::load().books;

    void start(Player& player) {
        if (!player.isVeteran()) return;
        books.at(0).setEntryStates("99333");
        books.at(1).setEntryStates("03210");
    }

    // The states are visited in table order and without any id, so a saved library fits only a
    // table with the same books and entries in the same order.
    void fields(auto& io) {
        for (Vey_MagicBookData& book : books) {
            io(book.state);
            for (Entry& entry : book.entries) io(entry.state);
        }
    }
};

// Book ids count from 1. Callers test the pointer for null, which stands for an id without a book.
Vey_MagicBookData* findBook(Player& player, int bookID) {
    return elementAt(player.state<Library>().books, bookID - 1);
}

int16_t levelOf(const Vey_MagicBookData& book) {
    return static_cast<int16_t>(firstBookLevel + levelsBetweenBooks * (book.type - 1));
}

// Works everything out afresh from the entry states, so totals and progress can't drift from them.
// The summary, the completeness test and the line-up's bonuses all rest on this.
MagicBookBookDetail detailOf(const Vey_MagicBookData& book) {
    MagicBookBookDetail detail{.state = book.state};
    size_t filled = 0;
    for (const Entry& entry : book.entries) {
        detail.entryStates += static_cast<char>('0' + entry.state);
        // An entry's state is the number of forms filled until its reward is claimed, when it
        // becomes magicBookClaimed. The cap lets a state above formCount count as all forms, so a
        // claimed entry keeps its bonuses.
        const auto forms = static_cast<size_t>(std::min<int>(entry.state, Entry::formCount));
        for (const auto& bonuses : std::span(entry.shapeAttributes).first(forms)) {
            for (const auto& [kind, value] : bonuses)
                detail.totals.byKind[static_cast<int16_t>(kind)] += value;
        }
        filled += forms;
    }
    // Multiplying before dividing keeps the fraction until the end, and the division rounds down.
    // With 4 entries of 3 forms and a full process of 100, 11 filled forms give 91 and only 12
    // give 100. The number of entries is a divisor, so a book needs at least one.
    detail.process =
        static_cast<int8_t>(book.fullProcess * filled / (book.entries.size() * Entry::formCount));
    return detail;
}

// Since the progress is rounded down, it reaches the full value only when the last form is filled.
bool isComplete(const Vey_MagicBookData& book) {
    return detailOf(book).process == book.fullProcess;
}

MagicBookSummaryReply summarize(Player& player, const MagicBookSummary&) {
    MagicBookSummaryReply reply;
    for (const Vey_MagicBookData& book : player.state<Library>().books) {
        reply.books.push_back({levelOf(book), book.state, detailOf(book).process});
    }
    return reply;
}

MagicBookBookInfoReply describe(Player& player, const MagicBookBookInfo& request) {
    const Vey_MagicBookData* book = findBook(player, request.value);
    if (!book) return {};
    const MagicBookBookDetail detail = detailOf(*book);
    return {detail.totals, detail.entryStates};
}

// All tests come before the monster is taken, so a refused feeding loses nothing. The order of the
// tests decides which code the client sees when several fail.
MagicBookSwallowGerResult swallow(Player& player, const MagicBookSwallowGer& request) {
    Vey_MagicBookData* book = findBook(player, request.bookID);
    if (!book) return {noBook};
    if (trainer(player).level < levelOf(*book)) return {levelTooLow};
    // The first book asks for book 0, which doesn't exist, and so has no predecessor to complete.
    const Vey_MagicBookData* previous = findBook(player, request.bookID - 1);
    if (previous && !isComplete(*previous)) return {bookLocked};
    Entry* entry = elementAt(book->entries, request.order - 1);
    if (!entry) return {noEntry};
    // The request counts forms from 1, the entry from 0.
    const int form = request.pos - 1;
    if (!entry->canFeed(form, true)) return {wrongForm};
    const GerData* monster = findMonster(player, request.gerID);
    if (!monster) return {noMonster};
    if (monster->typeID != entry->gerType) return {wrongKind};
    // The rank must be exactly that of the form; a higher one is refused as well.
    if (monster->quallity != Entry::rankOfForm(form)) return {wrongRank};

    takeMonsters(player, {request.gerID});
    // Storing the position makes detailOf count this form and those before it. It must precede the
    // push and the restating below, so that they follow the new state.
    entry->state = request.pos;
    player.push(detailOf(*book));
    // The form's bonus is the whole line-up's.
    restateLineUp(player);
    return {magicBookSuccess};
}

/// Of an entry or a book.
uint8_t claim(Player& player, auto& owner, bool earned) {
    if (owner.isClaimed()) return claimedBefore;
    if (!earned) return notEarned;
    // This overwrites the count of filled forms, so for an entry magicBookClaimed must not be
    // below formCount, or detailOf would drop some of its bonuses.
    owner.state = magicBookClaimed;
    grant(player, owner.rewardArray);
    return magicBookSuccess;
}

MagicBookPictureRewardResult claimEntry(Player& player, const MagicBookPictureReward& request) {
    Vey_MagicBookData* book = findBook(player, request.bookID);
    Entry* entry = book ? elementAt(book->entries, request.order - 1) : nullptr;
    if (!entry) return {noReward};
    return {claim(player, *entry, entry->isClaimable())};
}

MagicBookBookRewardResult claimBook(Player& player, const MagicBookBookReward& request) {
    Vey_MagicBookData* book = findBook(player, request.value);
    if (!book) return {noReward};
    // Whether the book is earned is computed from its entries, not read from the book's own state.
    return {claim(player, *book, isComplete(*book))};
}

}  // namespace

std::map<int16_t, int64_t> magicBookTotals(Player& player) {
    std::map<int16_t, int64_t> totals;
    for (const Vey_MagicBookData& book : player.state<Library>().books) {
        // Unfinished books count too, with the forms filled so far.
        for (const auto& [kind, value] : detailOf(book).totals.byKind) totals[kind] += value;
    }
    return totals;
}

void serveMagicBook(Server& server) {
    server.answer(summarize);
    server.answer(describe);
    server.answer(swallow);
    server.answer(claimEntry);
    server.answer(claimBook);
}

}  // namespace sandbox
