/*
 * Runs a bet window whose cells are built once and then only repainted as the selection moves. A
 * cell's tag carries its number, with stakes shifted by stakeTag, so one click handler serves both
 * rows. The bet goes out through the subclass's sendBet(), and a successful reply, or a standing
 * bet passed to setGuessInfo(), locks the window. setCoinList() has to run before setGuessInfo(),
 * which finds the stake by its amount.
 */
#include "Game/pvp/tournament/TournamentGuessWindow.h"

#include "Common/text/Format.h"
#include "Game/pvp/tournament/ServerNumber.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/Button.h"

// The kind is kept by reference, so it must outlive the window, as a constant at file level does.
TournamentGuessWindow::TournamentGuessWindow(const GuessWindowKind& kind) : kind_(kind) {
    loadLayout(kind_.layout);
    listen<ResultMessage<0>>(kind_.reply,
                             [this](const ResultMessage<0>& reply) { onGuessResult(reply.result); });
}

void TournamentGuessWindow::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", playerHolders_);
    layout.members("m_pNodeCoin{}", stakeHolders_);
    layout.member("m_pBtnGuess", bet_);
    layout.button("onCloseClick", &TournamentGuessWindow::onCloseClick);
    layout.button("onBetClick", &TournamentGuessWindow::onBetClick);
}

void TournamentGuessWindow::onResetWnd() {
    for (int place = 1; place <= places; ++place) updatePlayer(place);
    for (int stake = 1; stake <= stakes; ++stake) updateMoney(stake);
    // Puts the lock held in guessed_ back on the button at each refresh.
    bet_->setEnabled(!guessed_);
}

void TournamentGuessWindow::updatePlayer(int place) {
    Node& holder = *playerHolders_[place - 1];
    auto* cell = holder.getChildByTag<Vey_NodeSelectControl>(place);
    if (!cell) {
        const std::optional<GuessPlayer> player = playerAt(place);
        // With no cell made here, the next refresh asks playerAt() again, so a player who turns up
        // later still gets one.
        if (!player && !kind_.showsEveryPlace) return;
        auto made = make<Vey_NodeSelectControl>(kind_.playerCell);
        made->setTag(place);
        made->setText(player ? player->name : "");
        if (player && kind_.showsEveryPlace) made->setServerIDText(shownServerOf(player->roleID));
        holder.addChild(made);
        cell = made.get();
    }
    place == selectedPlayer_ ? cell->select() : cell->unselect();
}

void TournamentGuessWindow::updateMoney(int stake) {
    Node& holder = *stakeHolders_[stake - 1];
    auto* cell = holder.getChildByTag<Vey_NodeSelectControl>(stake + stakeTag);
    if (!cell) {
        auto made = make<Vey_NodeSelectCoin>(kind_.coinCell);
        made->setTag(stake + stakeTag);
        made->setText("");
        // An amount of 0 leaves the cell blank until setCoinList() writes the figure into it.
        if (amounts_[stake - 1] != 0) made->setText(shown::count(amounts_[stake - 1]));
        holder.addChild(made);
        cell = made.get();
    }
    stake == selectedStake_ ? cell->select() : cell->unselect();
}

void TournamentGuessWindow::setCoinList(std::span<const uint32_t> amounts) {
    // Amounts past the third are ignored, and a shorter list leaves the remaining stakes as they
    // were.
    for (size_t k = 0; k < std::min<size_t>(amounts.size(), stakes); ++k) {
        amounts_[k] = amounts[k];
        const int tag = static_cast<int>(k) + 1 + stakeTag;
        if (auto* cell = stakeHolders_[k]->getChildByTag<Vey_NodeSelectControl>(tag))
            cell->setText(shown::count(amounts[k]));
    }
}

std::optional<int> TournamentGuessWindow::placeOf(uint32_t roleID) const {
    for (int place = 1; place <= places; ++place) {
        if (const std::optional<GuessPlayer> player = playerAt(place); player && player->roleID == roleID)
            return place;
    }
    return std::nullopt;
}

void TournamentGuessWindow::setGuessInfo(uint32_t roleID, uint32_t amount) {
    // A player found at none of the eight places falls back to place 1.
    if (roleID != 0) onNewPlayerSelect(placeOf(roleID).value_or(1));
    if (amount != 0) {
        for (int stake = 1; stake <= stakes; ++stake) {
            // The loop does not stop at a match: with amounts 100, 200, 200 and a bet of 200,
            // stake 3 ends up chosen. Without a match the selection stays.
            if (amounts_[stake - 1] == amount) onNewMoneySelect(stake);
        }
    }
    // Role id 0 also unlocks a window that was locked before.
    lock(roleID != 0);
}

uint32_t TournamentGuessWindow::getSelectMoney() const {
    if (selectedStake_ < 1 || selectedStake_ > stakes) return 0;
    return amounts_[selectedStake_ - 1];
}

void TournamentGuessWindow::onControlClicked(Vey_NodeSelectControl& cell) {
    if (guessed_) return Zan_Message::showResult({&kind_.locked, 1}, kind_.locked.code);
    const int tag = cell.getTag();
    // Places have tags 1 to 8 and stakes 11 to 13, so tag 12 is stake 2.
    if (tag > stakeTag) {
        onNewMoneySelect(tag - stakeTag);
    } else {
        onNewPlayerSelect(tag);
    }
}

void TournamentGuessWindow::onNewPlayerSelect(int place) {
    if (place == selectedPlayer_) return;
    // The new place is stored before the repaints, since updatePlayer() compares each cell with
    // selectedPlayer_; the other way round, the old cell would stay selected.
    const int old = std::exchange(selectedPlayer_, place);
    updatePlayer(old);
    updatePlayer(place);
}

void TournamentGuessWindow::onNewMoneySelect(int stake) {
    if (stake == selectedStake_) return;
    const int old = std::exchange(selectedStake_, stake);
    updateMoney(old);
    updateMoney(stake);
}

void TournamentGuessWindow::onBetClick() {
    if (!guessed_) sendBet();
}

void TournamentGuessWindow::onGuessResult(uint8_t result) {
    Zan_Message::removeALLMessage();
    Zan_Message::showResult(kind_.results, result);
    // Any other code leaves the window open for another try.
    if (result == 0) lock(true);
}

void TournamentGuessWindow::lock(bool locked) {
    guessed_ = locked;
    bet_->setEnabled(!locked);
}

void TournamentGuessWindow::onCloseClick() {
    setRoleInfoPanelVisable(false);
    popLayer(Reset::no);
}
