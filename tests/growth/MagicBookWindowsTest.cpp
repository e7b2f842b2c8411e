/*
 * Plays the magic book windows and their manager against a sandbox player. Some tests ask the
 * manager directly for the state of a form, others press buttons and read the visible text and the
 * ids of the messages sent. The manager remembers the last book chosen, and both windows and form
 * states follow it, so tests set that id before anything else.
 */
#include "Game/growth/view/book/Vey_LayerMagicBook.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "sandbox/monsters/Monsters.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class MagicBookWindows : public SandboxTest {
protected:
    /// The veteran has completed the first, is collecting the second, and so cannot begin the third.
    static constexpr int8_t openBook = 2, lockedBook = 3;

    static Vey_MagicBookManager& books() { return *Vey_MagicBookManager::getInstance(); }
    // Hands out the manager's own record for changing in place, which skips the server. The
    // monster must exist.
    static GerData& monster(uint64_t gerID) { return *Zan_GerManager::getInstance()->editGerData(gerID); }
    // Lets the game settle after the tap, so that the next check sees the finished window.
    void press(const std::string& button) {
        tapButton(button);
        settle();
    }

    // Runs before each test body. The reference is kept for tests that take monsters away from the
    // player.
    sandbox::Player& player_ = startAs(Profile::veteran);
};

// State n means n forms are collected, the next one wants a monster and later ones wait. State 1
// thus gives collected, wantsMonster, waiting. State 9 counts as fully collected, while 5 and -16
// fit no known state and leave all three waiting.
TEST_F(MagicBookWindows, TheFormsOfAnEntryFillInTheirOrder) {
    using enum FormState;
    struct Case {
        int8_t bookID;
        int8_t state;
        std::array<FormState, 3> forms;
        bool hasMonster;
    };
    for (const auto& [bookID, state, forms, hasMonster] : {
             Case{openBook, 0, {wantsMonster, waiting, waiting}, true},
             Case{lockedBook, 0, {waiting, waiting, waiting}, false},
             Case{openBook, 1, {collected, wantsMonster, waiting}, false},
             Case{openBook, 2, {collected, collected, wantsMonster}, false},
             Case{openBook, 3, {collected, collected, collected}, false},
             Case{openBook, 9, {collected, collected, collected}, false},
             Case{openBook, 5, {waiting, waiting, waiting}, false},
             Case{openBook, -16, {waiting, waiting, waiting}, false},
         }) {
        // The entry below is made by hand and names no book, so this id alone decides whether it
        // counts as open or locked.
        books().setLastBookID(bookID);
        const Vey_MagicBookGerData entry{.gerType = 3010, .state = state};
        for (int form = 0; form < 3; ++form)
            EXPECT_EQ(books().stateOfForm(entry, form), forms[form]) << int{state} << ", form " << form;
        EXPECT_EQ(books().hasMonsterFor(entry), hasMonster) << int{state};
    }
}

TEST_F(MagicBookWindows, APickLapsesWhenItsMonsterMayNoLongerBeFed) {
    // Four ways to lose a monster that was already picked. The first and last go through the
    // sandbox or the server calls, the middle two alter the client's record directly.
    const std::pair<const char*, std::function<void(uint64_t)>> changes[] = {
        {"gone", [&](uint64_t id) { sandbox::takeMonsters(player_, {id}); }},
        {"ranked up", [](uint64_t id) { monster(id).quallity = 1; }},
        {"in the homeland", [](uint64_t id) { monster(id).isHomelandGer = true; }},
        {"lined up", [](uint64_t id) { Zan_TeamData::getInstance()->cs_ger_standup(1, id); }},
    };
    books().setLastBookID(openBook);
    for (const auto& [what, change] : changes) {
        Vey_MagicBookGerData entry{.gerType = 1010};
        // Each round uses up one monster for good, and at(0) throws when none is left, so the
        // veteran needs at least four of this type.
        entry.toEatGerID = books().candidatesFor(entry, 0).at(0);
        EXPECT_EQ(books().stateOfForm(entry, 0), FormState::picked) << what;
        change(entry.toEatGerID);
        // Gives the changes that travel by message time to arrive.
        settle();
        EXPECT_EQ(books().stateOfForm(entry, 0), FormState::wantsMonster) << what;
    }
}

TEST_F(MagicBookWindows, ALapsedPickIsNotSentAndClosingThePageForgetsPicks) {
    Vey_LayerMagicBook::open();
    for (const char* button : {"onCardClick", "onAddClick", "onChooseMegaClick"}) press(button);
    // Reading the sent ids empties the list, so the check below sees just what onEatClick sends.
    sentIds();
    Vey_MagicBookGerData& entry = *books().findEntry(openBook, 1);
    // Makes the pick invalid while the page is open and has not been told. The press has to check
    // the monster again.
    monster(entry.toEatGerID).isHomelandGer = true;
    press("onEatClick");
    EXPECT_THAT(sentIds(), IsEmpty());
    EXPECT_THAT(shownText(), Not(HasSubstr("更换")));

    press("onCloseClick");
    // The pick lives in the manager's entry, not in the page, so closing must clear it or it would
    // be there on the next visit.
    EXPECT_EQ(entry.toEatGerID, 0u);
}

TEST_F(MagicBookWindows, ABookAboveTheTrainersLevelOpensWithoutAskingTheServer) {
    // Raised far above any trainer in the manager's copy. The book is also still waiting for the
    // one before it, and the window names both conditions.
    books().findBook(lockedBook)->level = 999;
    books().setLastBookID(lockedBook);
    Vey_LayerMagicBook::open();
    EXPECT_THAT(shownText(), AllOf(HasSubstr("训练师999级开启"), HasSubstr("需要集齐森林魔典")));
    press("onCardClick");
    EXPECT_THAT(shownText(), HasSubstr("山海魔典的全队加成"));
    // Covers opening the window as well as the card's page.
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(MagicBookWindows, ALastBookBeyondTheStripAndStrayRepliesDoNoHarm) {
    // No book has this id, and the window must still open on existing ones.
    books().setLastBookID(7);
    Vey_LayerMagicBook::open();
    EXPECT_THAT(shownText(), HasSubstr("森林魔典"));
    // None of these replies answers a request made in this test. They arrive with the window open,
    // and closing afterwards must still lead back to the books.
    receive(MagicBookBookRewardResult{magicBookSuccess});
    receive(MagicBookBookInfoReply{});
    settle();
    receive(MagicBookPictureRewardResult{magicBookSuccess});
    receive(MagicBookSwallowGerResult{magicBookSuccess});
    press("onCloseClick");
    EXPECT_THAT(shownText(), HasSubstr("森林魔典"));
}

}  // namespace
