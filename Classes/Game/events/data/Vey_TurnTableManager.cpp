/*
 * Holds the wheel's board, the luck value, the base boxes and the latest spin results, and
 * exchanges the requests and replies that change them. The list reply sets the whole state; later
 * replies replace only the parts they carry. Refills from spins go into single cells, while a
 * refresh replaces the board. Lookups of cells depend on the cards being sorted by position.
 */
#include "Game/events/data/Vey_TurnTableManager.h"

#include "Common/Lookup.h"
#include "Game/ui/Zan_Message.h"

Vey_TurnTableManager::Vey_TurnTableManager()
    : TreasureEvent(LuckyRollRankInfoReply::id, LuckyRollRankRewardResult::id) {
    listen(&Vey_TurnTableManager::sc_lucky_roll_get_list);
    listen(&Vey_TurnTableManager::sc_lucky_roll_explore_one);
    listen(&Vey_TurnTableManager::sc_lucky_roll_refresh);
    // The reply to ten spins has no listener here; its results come in through acceptSpins().
    listen<LuckyRollOpenBaseBoxResult>([this](const auto& reply) { overwriteBoxes(baseBoxes_, reply.rows); });
}

void Vey_TurnTableManager::onLoadingScene() {
    cs_lucky_roll_get_list();
    cs_lucky_roll_get_rankInfo();
}

void Vey_TurnTableManager::cs_lucky_roll_get_list() {
    send(LuckyRollGetList{});
}

void Vey_TurnTableManager::sc_lucky_roll_get_list(const LuckyRollListReply& reply) {
    setBoard(reply.cards);
    pointerPos_ = reply.pointerPos;
    ringPos_ = reply.ringPos;
    terms_ = reply.terms;
    overwriteBoxes(baseBoxes_, reply.baseBoxes);
    mark_ = reply.mark;
}

// The board.

const p_treaHouse_card* Vey_TurnTableManager::queryCardByPos(int pos) const {
    // Positions start at 1 and the vector at 0, so position 12 reads element 11. The bound holds
    // even if more cards than cells were received.
    return pos <= cellCount ? elementAt(cards_, pos - 1) : nullptr;
}

void Vey_TurnTableManager::setBoard(const std::vector<LuckyRollCard>& cards) {
    cards_ = cards;
    // Cells are found by index, not by searching for pos, so the order of arrival can't be kept.
    // Cards that come as 3, 1, 2 must be stored as 1, 2, 3. This relies on positions that run from
    // 1 without gaps.
    std::ranges::sort(cards_, {}, &LuckyRollCard::pos);
}

void Vey_TurnTableManager::UpdateCurrentCardOuter(const LuckyRollCard& card) {
    // The new card has the same pos as the cell it overwrites, so the board stays sorted.
    if (LuckyRollCard* cell = elementAt(cards_, card.pos - 1)) *cell = card;
}

void Vey_TurnTableManager::cs_lucky_roll_refresh() {
    Zan_Message::showWait();
    send(LuckyRollRefresh{});
}

void Vey_TurnTableManager::sc_lucky_roll_refresh(const LuckyRollRefreshResult& reply) {
    if (reply.result == 1) setBoard(reply.rows);
}

// Spinning.

void Vey_TurnTableManager::cs_lucky_roll_explore_one() {
    Zan_Message::showWait();
    send(LuckyRollExploreOne{});
}

void Vey_TurnTableManager::cs_lucky_roll_explore_ten() {
    Zan_Message::showWait();
    send(LuckyRollExploreTen{});
}

void Vey_TurnTableManager::sc_lucky_roll_explore_one(const LuckyRollExploreOneResult& reply) {
    if (reply.result == 1) useFreeTimes(1);
    mark_ = reply.mark;
    results_ = reply.spins;
    // front() on an empty vector is undefined, and a reply may carry no spins.
    if (results_.empty()) return;
    for (const LuckyRollCard& card : results_.front().refills) UpdateCurrentCardOuter(card);
}

void Vey_TurnTableManager::acceptSpins(const LuckyRollSpins& reply) {
    mark_ = reply.mark;
    results_ = reply.spins;
    for (const p_lucky_roll_card_oneTime& spin : results_) {
        // Refills are applied in spin order, so when two spins refill the same cell, the card of
        // the later one stays.
        for (const LuckyRollCard& card : spin.refills) UpdateCurrentCardOuter(card);
    }
}

// Base boxes and the ranking.

const p_baseBoxInfo* Vey_TurnTableManager::findBox(int boxNumber) const {
    return findBy(baseBoxes_, &p_baseBoxInfo::boxNumber, boxNumber);
}

bool Vey_TurnTableManager::isBaseBoxOpen(int index) const {
    const p_baseBoxInfo* box = findBox(index + 1);
    // A box that isn't in the list counts as unopened.
    return box && box->opened;
}

int Vey_TurnTableManager::getBoxesReached() const {
    std::vector<std::pair<uint8_t, uint32_t>> thresholds;
    for (const p_baseBoxInfo& box : baseBoxes_) thresholds.emplace_back(box.boxNumber, box.threshold);
    return boxesReachedBy(mark_, thresholds);
}

const Zan_RewardData* Vey_TurnTableManager::getRewardDataByIndex(int index) const {
    // The cast turns a negative index into a huge number, so a single comparison rejects both ends
    // of the range.
    const p_baseBoxInfo* box = static_cast<size_t>(index) < baseBoxCount ? findBox(index + 1) : nullptr;
    return box ? &box->reward : nullptr;
}

void Vey_TurnTableManager::cs_lucky_roll_open_base_box(uint8_t boxNumber) {
    send(LuckyRollOpenBaseBox{boxNumber});
}

void Vey_TurnTableManager::cs_lucky_roll_get_rankInfo() {
    send(LuckyRollGetRankInfo{});
}

void Vey_TurnTableManager::cs_lucky_roll_get_rank_Reward() {
    send(LuckyRollGetRankReward{});
}
