/*
 * Gives the shared guess window its finals layouts and texts, the fighter behind each place, and
 * the sending of the bet through the world king's entrance.
 */
#include "Game/pvp/finals/view/Vey_LayerLastAlienGuess.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"

namespace {

const GuessWindowKind finalsGuess{
    .layout = "ccbfiles/gui_playoff_guess_0.ccbi",
    .playerCell = "ccbfiles/obj_playoff_select_btn.ccbi",
    .coinCell = "ccbfiles/obj_playoff_select_coin.ccbi",
    .reply = AlienFinalsGuessResult::id,
    .locked = {0, TextId{"40000051"}},
    .results = alienFinalsGuessTexts,
    .showsEveryPlace = true,
};

}  // namespace

Vey_LayerLastAlienGuess::Vey_LayerLastAlienGuess(FinalsPlayers players)
    : TournamentGuessWindow(finalsGuess), players_(std::move(players)) {}

std::optional<GuessPlayer> Vey_LayerLastAlienGuess::playerAt(int place) const {
    // Places count from 1, so place 3 reads index 2; a null list, 0 or a place past the end gives
    // no player.
    if (!players_ || place < 1 || static_cast<size_t>(place) > players_->size()) return std::nullopt;
    const Vey_RaceFighter& fighter = (*players_)[static_cast<size_t>(place - 1)];
    return GuessPlayer{fighter.roleId, fighter.roleName};
}

void Vey_LayerLastAlienGuess::sendBet() {
    if (!players_) return;
    logInfo("Select Player:{}  Guess Rank :{}", getSelectedPlayer(), getSelectedStake());
    const std::optional<GuessPlayer> player = playerAt(getSelectedPlayer());
    // playerAt has already ruled out places below 1 or past the list; a refused selection ends
    // without a message.
    if (getSelectedStake() < 1 || getSelectedStake() > stakes || getSelectedPlayer() > places || !player)
        return;
    auto* worldKing = Vey_FunctionManager::getInstance()->queryFunction<Vey_WorldKingInterface>();
    if (!worldKing) return;
    // Sends the stake's number, starting at 1, not its amount in coins.
    worldKing->cs_alien_finals_guess(player->roleID, getSelectedStake());
}
