// The guess of a tournament: the player bets one of three stakes on one of its eight players, and once he
// has, the window is locked. The king race and the alien-war finals each describe theirs:
//
//     const GuessWindowKind raceGuess{
//         .layout = "ccbfiles/gui_kingrace_guess_0.ccbi",
//         .reply = RaceGuessResult::id,
//         .locked = {0, "已竞猜，不可再选择"},
//         .results = raceGuessTexts,
//     };
//
// and say where the players come from and what the bet sends.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "Common/text/ResultText.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pvp/tournament/Vey_NodeSelectControl.h"

struct GuessPlayer {
    uint32_t roleID = 0;
    std::string name;
};

/// What the guess windows differ in.
struct GuessWindowKind {
    std::string_view layout;
    /// Empty for the cells' own layouts.
    std::string_view playerCell, coinCell;
    /// The bet's reply, a result byte.
    MessageId reply = 0;
    /// What a tap on a locked window says.
    ResultText locked{0, ""};
    /// Those of the bet's result codes; code 0 is the success, which locks the window.
    ResultTexts results;
    /// Whether a place without a player gets an empty cell, and a player's cell his server.
    bool showsEveryPlace = false;
};

class TournamentGuessWindow : public Vey_FunctionMainWnd, public Vey_ControlEventDelegate {
public:
    static constexpr int places = 8;
    static constexpr int stakes = 3;
    /// Stake cells are tagged past the places.
    static constexpr int stakeTag = 10;

    /// The first three amounts are those of stakes 1 to 3.
    void setCoinList(std::span<const uint32_t> amounts);
    /// The bet that stands: its player and amount are chosen, and the window locks. Role id 0 is none.
    void setGuessInfo(uint32_t roleID, uint32_t amount);

    int getSelectedPlayer() const { return selectedPlayer_; }
    int getSelectedStake() const { return selectedStake_; }
    bool getGuessed() const { return guessed_; }
    /// The amount of the chosen stake; 0 when it has none.
    uint32_t getSelectMoney() const;

    void onControlClicked(Vey_NodeSelectControl& cell) override;

protected:
    explicit TournamentGuessWindow(const GuessWindowKind& kind);

    /// The player at place 1 to 8, if any.
    virtual std::optional<GuessPlayer> playerAt(int place) const = 0;
    /// The place of a player, if among the eight.
    std::optional<int> placeOf(uint32_t roleID) const;
    /// Sends the bet on the chosen player and stake.
    virtual void sendBet() = 0;

    void onResetWnd() override;

private:
    void bind(LayoutBinder& layout) override;
    void updatePlayer(int place);
    void updateMoney(int stake);
    void onNewPlayerSelect(int place);
    void onNewMoneySelect(int stake);
    void onBetClick();
    void onCloseClick();
    void onGuessResult(uint8_t result);
    void lock(bool locked);

    const GuessWindowKind& kind_;
    int selectedPlayer_ = 1;
    int selectedStake_ = 1;
    bool guessed_ = false;
    std::array<uint32_t, stakes> amounts_{};
    std::array<Member<Node>, places> playerHolders_;
    std::array<Member<Node>, stakes> stakeHolders_;
    Member<Button> bet_;
};
