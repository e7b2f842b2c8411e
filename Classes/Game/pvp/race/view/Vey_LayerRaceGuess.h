// The bet of the king race on one of its eight finalists, while the finals are being prepared.
#pragma once

#include "Game/pvp/tournament/TournamentGuessWindow.h"

class Vey_PerfectRaceInterface;

class Vey_LayerRaceGuess : public TournamentGuessWindow {
public:
    struct Bet {
        uint32_t roleID = 0;
        uint32_t coin = 0;
    };

    Vey_LayerRaceGuess();

    /// Only the race's entrance.
    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    /// The finalist chosen; 0 while his place is empty.
    uint32_t getSelectRoleID() const;
    /// What the bet sends; none, with a word to the player, without the race.
    std::optional<Bet> getSelectInfo() const;

private:
    std::optional<GuessPlayer> playerAt(int place) const override;
    void sendBet() override;

    Weak<Vey_PerfectRaceInterface> race_;
};
