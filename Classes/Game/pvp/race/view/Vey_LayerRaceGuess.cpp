/*
 * Supplies the shared guess window with the race's finalists and sends its bet through the race's
 * entrance. The base class asks playerAt() for each place and calls sendBet() on a tap. Both look
 * the race up afresh through a weak reference, so once it has gone, places read as empty and no
 * bet goes out.
 */
#include "Game/pvp/race/view/Vey_LayerRaceGuess.h"

#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/ui/Zan_Message.h"

namespace {

// The cell layouts are left empty and showsEveryPlace stays false, so a place without a finalist
// gets no cell.
const GuessWindowKind raceGuess{
    .layout = "ccbfiles/gui_kingrace_guess_0.ccbi",
    .reply = RaceGuessReply::id,
    .locked = {0, "已竞猜，不可再选择"},
    .results = raceGuessResults,
};

}  // namespace

Vey_LayerRaceGuess::Vey_LayerRaceGuess() : TournamentGuessWindow(raceGuess) {}

bool Vey_LayerRaceGuess::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    auto* entrance = dynamic_cast<Vey_PerfectRaceInterface*>(source);
    race_ = entrance;
    dirty();
    return entrance != nullptr;
}

std::optional<GuessPlayer> Vey_LayerRaceGuess::playerAt(int place) const {
    const Vey_PerfectRaceInterface* entrance = race_.get();
    const Vey_RacePos* finalist = entrance ? entrance->queryFinalPlayerByPos(place) : nullptr;
    if (!finalist) return std::nullopt;
    return GuessPlayer{finalist->roleId, finalist->roleName};
}

uint32_t Vey_LayerRaceGuess::getSelectRoleID() const {
    const std::optional<GuessPlayer> player = playerAt(getSelectedPlayer());
    return player ? player->roleID : 0;
}

std::optional<Vey_LayerRaceGuess::Bet> Vey_LayerRaceGuess::getSelectInfo() const {
    if (!race_.get()) {
        Zan_Message::showMessage("数据异常");
        return std::nullopt;
    }
    return Bet{getSelectRoleID(), getSelectMoney()};
}

void Vey_LayerRaceGuess::sendBet() {
    Vey_PerfectRaceInterface* entrance = race_.get();
    if (!entrance) return;
    // The wait notice goes up only once the race is known to be there; the base's onGuessResult()
    // takes it down.
    Zan_Message::showWait();
    entrance->cs_race_guess(getSelectRoleID(), getSelectMoney());
}
