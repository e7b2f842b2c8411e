/*
 * Feeds server replies to the magic book manager, some as raw hex, and checks the locks, attribute
 * totals and entry states it keeps. The replies with details and swallow results do not say which
 * book they mean, so the manager ties them to the request made before. A test therefore has to
 * call the matching cs_ method first and let the reply follow.
 */
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;

/// Each total is its attribute kind, except for a negative 11, a zero 12 and hit points beyond 32 bits.
const std::string totals =
    "00000001 0000000100000002 FFFFFFFF 00000000 00000007 00000008 00000009 0000000A 0000000D 0000000E "
    "0000000F"
    "00000010 00000003 00000004 00000005 00000006 0015 0016 00000011 00000012 00000013 00000014";

class MagicBookTest : public GameTest {
protected:
    // The book must exist, since the pointer is used unchecked. States are copied into ints, which
    // print as numbers when a comparison fails.
    static std::vector<int> statesOf(int bookID) {
        std::vector<int> states;
        for (const auto& entry : books()->findBook(bookID)->entries) states.push_back(entry.state);
        return states;
    }
    static Vey_MagicBookManager* books() { return Vey_MagicBookManager::getInstance(); }
};

TEST_F(MagicBookTest, BooksOpenByLevelAndInSequence) {
    // Creates the role data up front, so that it exists when the trainer's info arrives.
    Zan_RoleData::getInstance();
    RoleInfoReply trainer;
    trainer.level = 40;
    receive(trainer);
    EXPECT_EQ(books()->findBook(3)->lastRoleLevel, 40);

    // Each record is a level, a state and a progress. Book 1 needs level 41 (0x29), so a trainer
    // of 40 cannot open it though nothing precedes it. Its state 9 means claimed, which unlocks
    // book 2 at level 40. Book 2 is unclaimed at 99 (0x63), so book 3 stays shut despite its level
    // of 1.
    receiveHex(15005, "0005 0029 09 64  0028 00 63  0001 00 00  0001 00 00  0001 00 00");
    std::vector<std::pair<bool, bool>> unlockedAndOpen;
    for (const auto& book : books()->getArray())
        unlockedAndOpen.emplace_back(book.preUnlock, books()->isOpen(book));
    EXPECT_THAT(unlockedAndOpen,
                ElementsAre(std::pair(true, false), std::pair(true, true), std::pair(false, false)));
    EXPECT_TRUE(books()->findBook(1)->isClaimed());
    EXPECT_EQ(books()->findBook(2)->lastProcess, 99);
    // The feature's own lock is the lowest of its books' levels.
    EXPECT_EQ(books()->getLevelLimit(), 1);
    // The new levels are 30, 45 and 60, so the limit rises from 1 to 30.
    receiveHex(15005, "0003 001E 00 00  002D 00 00  003C 00 00");
    EXPECT_EQ(books()->getLevelLimit(), 30);
}

TEST_F(MagicBookTest, DetailsGoToTheBookLastAskedAbout) {
    books()->cs_magicBook_book_info(2);
    const Vey_MagicBookData* book = books()->findBook(2);
    // Seven state digits follow the totals, 9321033, but the book has five entries. The first five
    // are used and the last two dropped.
    receiveHex(15012, totals + "0007 39333231303333");
    for (int16_t kind = 1; kind <= 22; ++kind) {
        // Kinds 11 and 12 arrived negative and zero and are not stored, hence 20 totals out of 22.
        // Asking for them gives 0.
        EXPECT_EQ(book->getAttriNum(kind), kind == 2 ? 0x100000002 : kind == 11 || kind == 12 ? 0 : kind);
    }
    EXPECT_EQ(book->att.size(), 20u);
    EXPECT_THAT(statesOf(2), ElementsAre(9, 3, 2, 1, 0));

    // Two digits change two entries and leave the other three as they were. The last two bytes are
    // the book's own state, 4, and progress, 50 (0x32).
    receiveHex(15013, totals + "0002 3131 04 32");
    EXPECT_THAT(statesOf(2), ElementsAre(1, 1, 2, 1, 0));
    EXPECT_EQ(std::pair(+book->state, +book->process), std::pair(4, 50));

    // An empty reply clears the totals, yet with no digits it touches no entry.
    receive(MagicBookBookInfoReply{});
    EXPECT_TRUE(book->att.empty());
    EXPECT_THAT(statesOf(2), ElementsAre(1, 1, 2, 1, 0));
}

TEST_F(MagicBookTest, ASwallowFillsOnlyAFormThatExists) {
    Vey_MagicBookGerData* entry = books()->findEntry(1, 2);
    // Form 2 exists and leaves the entry at state 2. Form 4 does not, so the state stays, but the
    // pick is cleared both times.
    for (const int8_t pos : {int8_t{2}, int8_t{4}}) {
        entry->toEatGerID = 9;
        books()->cs_magicbook_swallow_ger(1, 2, 9, pos);
        receiveHex(15002, "00");
        EXPECT_EQ(entry->toEatGerID, 0u);
    }
    // There are three books of five entries, so every pair here points just outside or far below
    // the range.
    for (const auto& [book, order] : {std::pair<int8_t, int16_t>{0, 1}, {4, 1}, {1, 0}, {1, 6}, {-128, -1}}) {
        books()->cs_magicbook_swallow_ger(book, order, 9, 1);
        receiveHex(15002, "00");
        receive(MagicBookBookDetail{});
    }
    EXPECT_THAT(statesOf(1), ElementsAre(0, 2, 0, 0, 0));

    receiveHex(15002, "FA");
    EXPECT_FALSE(isWaiting()) << "even a failure without a text ends the wait";
}

TEST_F(MagicBookTest, SkipsAFormThatAnEntryCannotHave) {
    // Form 3 stands first to show that skipping it does not end the reading. Attributes are
    // indexed by form number, 0 to 2, so form 2 lands in the last place.
    writeTable("xml/magicbook.xml", R"(<t><MagicBook type="1"><Ger gertype="1010">
        <shape type="3"><Attribute attributetype="1" attributenum="5"/></shape>
        <shape type="2"><Attribute attributetype="2" attributenum="6"/></shape></Ger></MagicBook></t>)");
    EXPECT_THAT(books()->findEntry(1, 1)->shapeAttributes,
                ElementsAre(testing::IsEmpty(), testing::IsEmpty(), ElementsAre(testing::FieldsAre(2, 6))));
}

}  // namespace
