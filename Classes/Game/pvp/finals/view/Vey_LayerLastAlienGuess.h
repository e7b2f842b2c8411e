// The finals' guess: one of three stakes on one of the eight quarter-finalists.
#pragma once

#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "Game/pvp/tournament/TournamentGuessWindow.h"

class Vey_LayerLastAlienGuess : public TournamentGuessWindow {
public:
    /// The quarter-finalists, which it keeps.
    explicit Vey_LayerLastAlienGuess(FinalsPlayers players);

private:
    std::optional<GuessPlayer> playerAt(int place) const override;
    void sendBet() override;

    FinalsPlayers players_;
};
