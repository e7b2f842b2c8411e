/*
 * Drives the guess window through a small subclass that supplies the players and counts bets
 * instead of sending them. A test opens the window with a kind, which fills in the stakes 100, 500
 * and 1000, then sets a standing bet, taps cells or feeds in a reply. The marks of all cells are
 * read back as one string, and the toasts and the bet button show whether the window is locked.
 */
#include "Game/pvp/tournament/ServerNumber.h"
#include "Game/pvp/tournament/TournamentGuessWindow.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "tests/support/game/WidgetTest.h"

namespace {

// Any id will do as long as both kinds name it as their reply, since the tests deliver the message
// themselves.
constexpr MessageId betReply = 13999;
// Code 0 is success and 3 a refusal. A code without a row, such as the 9 used below, is left out
// on purpose.
constexpr ResultText betTexts[] = {{0, "押中了"}, {3, "已押过"}};

const GuessWindowKind everyPlace{.layout = "ccbfiles/gui_playoff_guess_0.ccbi",
                                 .playerCell = "ccbfiles/obj_playoff_select_btn.ccbi",
                                 .coinCell = "ccbfiles/obj_playoff_select_coin.ccbi",
                                 .reply = betReply,
                                 .locked = {0, "不可再选"},
                                 .results = betTexts,
                                 .showsEveryPlace = true};
// Names no cell layouts and does not ask for every place, so the defaults of GuessWindowKind apply
// to both.
const GuessWindowKind occupiedPlaces{.layout = "ccbfiles/gui_kingrace_guess_0.ccbi",
                                     .reply = betReply,
                                     .locked = {0, "不可再选"},
                                     .results = betTexts};

/// Places 1 to `count` hold players 3000001, 3000002 and so on, of the third server.
class Guess : public TournamentGuessWindow {
public:
    Guess(const GuessWindowKind& kind, int count) : TournamentGuessWindow(kind), count_(count) {}

    // Places past count_ are empty. The id is 3000000 plus the place, so place 3 is role 3000003.
    std::optional<GuessPlayer> playerAt(int place) const override {
        if (place > count_) return std::nullopt;
        return GuessPlayer{3'000'000u + static_cast<uint32_t>(place), "选手" + std::to_string(place)};
    }
    // Counting keeps the bet local: a tap that gets through raises bets by one and the window
    // waits for a reply.
    void sendBet() override { ++bets; }

    int bets = 0;

private:
    int count_;
};

class TournamentGuessTest : public WidgetTest {
protected:
    Guess& open(const GuessWindowKind& kind = everyPlace, int count = 8) {
        window_ = show(make<Guess>(kind, count));
        window_->setCoinList(std::vector<uint32_t>{100, 500, 1000});
        runFrames(2);
        return *window_;
    }

    // Players have the tags 1 to 8 and stakes 11 to 13, so tag 12 is looked up in m_pNodeCoin2.
    // The result is null when the place has no cell.
    Vey_NodeSelectControl* cell(int tag) const {
        const Node* holder = tag > TournamentGuessWindow::stakeTag
                                 ? part(window_, "m_pNodeCoin" + std::to_string(tag - 10))
                                 : part(window_, "m_pNode" + std::to_string(tag));
        return holder->getChildByTag<Vey_NodeSelectControl>(tag);
    }
    // Draws the cells as text: * is selected, . is not, - is a place without a cell, and | parts
    // players from stakes. "..*.....|.*." means the third player and the second stake.
    std::string selected() const {
        std::string marks;
        for (int tag : {1, 2, 3, 4, 5, 6, 7, 8, 0, 11, 12, 13}) {
            if (tag == 0) {
                marks += '|';
                continue;
            }
            const Vey_NodeSelectControl* found = cell(tag);
            marks += !found ? '-' : found->getSelected() ? '*' : '.';
        }
        return marks;
    }
    bool betEnabled() const { return part<Button>(window_, "m_pBtnGuess")->isEnabled(); }
    void tapCell(int tag) { tap(part(cell(tag), "m_pSelectFlag")); }

    Guess* window_ = nullptr;
};

TEST_F(TournamentGuessTest, AStandingBetOpensLockedOnItsPlayerAndStake) {
    Guess& guess = open();
    // Role 3000003 is at place 3 and 500 is the second of the three stakes. The player is found by
    // id and the stake by amount, not by index.
    guess.setGuessInfo(3'000'003, 500);
    EXPECT_EQ(selected(), "..*.....|.*.");
    EXPECT_FALSE(betEnabled());
    tapCell(5);
    EXPECT_EQ(toastText(), "不可再选");
    EXPECT_EQ(guess.getSelectedPlayer(), 3);
    // The locked window must also ignore its own button, so the count of bets stays at 0.
    tap(part(window_, "m_pBtnGuess"));
    EXPECT_EQ(guess.bets, 0);
}

TEST_F(TournamentGuessTest, WithoutABetTheDefaultsStandAndTheCellsChoose) {
    Guess& guess = open();
    guess.setGuessInfo(0, 0);
    EXPECT_EQ(selected(), "*.......|*..");
    EXPECT_TRUE(betEnabled());
    tapCell(6);
    tapCell(13);
    // The second tap on the same stake must not clear it: inside the window a cell is chosen, not
    // toggled, so there is always one player and one stake to bet on.
    tapCell(13);
    EXPECT_EQ(selected(), ".....*..|..*");
    EXPECT_EQ(guess.getSelectMoney(), 1000u);
    tap(part(window_, "m_pBtnGuess"));
    EXPECT_EQ(guess.bets, 1);
}

TEST_F(TournamentGuessTest, ABetOnSomeoneNotAmongTheEightStaysOnTheFirstPlaceAndLocks) {
    Guess& guess = open();
    // Neither 42 nor 777 matches a cell, so the marks stay on the defaults. The window locks all
    // the same, because a bet has been placed.
    guess.setGuessInfo(42, 777);
    EXPECT_EQ(selected(), "*.......|*..");
    EXPECT_TRUE(guess.getGuessed());
}

TEST_F(TournamentGuessTest, OnlyTheFirstThreeAmountsAreStakes) {
    Guess& guess = open();
    guess.setCoinList(std::vector<uint32_t>{10, 20, 30, 40, 50});
    EXPECT_EQ(textIn(part(window_, "m_pNodeCoin3")), "30");
    // A shorter list rewrites only the cells it reaches: the first becomes 7 while the second
    // keeps the 20 of the list before.
    guess.setCoinList(std::vector<uint32_t>{7});
    EXPECT_EQ(textIn(part(window_, "m_pNodeCoin1")), "7");
    EXPECT_EQ(textIn(part(window_, "m_pNodeCoin2")), "20");
}

TEST_F(TournamentGuessTest, EmptyPlacesAreLeftOutOrShownEmptyByKind) {
    open(occupiedPlaces, 5);
    EXPECT_EQ(selected(), "*....---|*..");
    EXPECT_EQ(textIn(part(window_, "m_pNode2")), "选手2");
    // The first window goes before the second opens, so that window_ and the replies concern one
    // window at a time.
    window_->removeFromParent();
    open(everyPlace, 6);
    EXPECT_EQ(selected(), "*.......|*..");
    EXPECT_EQ(textIn(part(window_, "m_pNode7")), "");
    // The kind that shows every place adds the server on a second line; the other shows the name
    // alone.
    EXPECT_EQ(textIn(part(window_, "m_pNode2")), "选手2\n" + serverTextOf(3'000'002));
}

TEST_F(TournamentGuessTest, OnlyASuccessfulBetLocksTheWindow) {
    Guess& guess = open();
    receive(betReply, ResultMessage<0>{3});
    EXPECT_EQ(toastText(), "已押过");
    EXPECT_TRUE(betEnabled());
    // Code 9 has no text, and it must not lock the window either. The 0 after it is the only reply
    // here that does.
    receive(betReply, ResultMessage<0>{9});
    receive(betReply, ResultMessage<0>{0});
    EXPECT_EQ(toastText(), "押中了");
    EXPECT_FALSE(betEnabled());
    EXPECT_TRUE(guess.getGuessed());
}

TEST_F(TournamentGuessTest, ACellWithoutADelegateTogglesItself) {
    // Placed on its own, the cell has no window to decide for it and so flips with each tap,
    // unlike the cells in the tests above.
    auto* cell = place(make<Vey_NodeSelectCoin>());
    runFrames(1);
    tap(part(cell, "m_pSelectFlag"));
    EXPECT_TRUE(cell->getSelected());
    tap(part(cell, "m_pSelectFlag"));
    EXPECT_FALSE(cell->getSelected());
}

}  // namespace
