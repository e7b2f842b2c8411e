/*
 * Runs the data side of the treasure hunt: it keeps the board, the multiplier, the base boxes and
 * a queue of explore results. An open event fetches its list, ranking and boxes in turn. Explore
 * replies are queued; if the window is still waiting, it takes them one by one with
 * getFrontOneTimeExplore(), otherwise settleExplores() applies them at once. Either way a result's
 * refills reach the board only when it leaves the queue. awaitExplore() has to come before the
 * request whose reply the window means to play.
 */
#include "Game/events/data/Zan_KingTreasuresEventManager.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/qualityColor.h"

namespace {

struct PrizeName {
    std::string text;
    // Names given without a colour, such as currencies and the two special rows of
    // getSampleInfo(), are shown in white.
    Color color = colors::white;
};

Color colorOfStar(uint8_t star) {
    // A star without a quality colour falls back to white.
    return qualityColor(star).value_or(colors::white);
}

PrizeName nameOfPrize(const p_treaHouse_card& card) {
    const uint16_t typeID = card.prize().valueID;
    if (card.kind == p_treaHouse_card::Kind::monster) {
        const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(typeID);
        if (monster) return {monster->getGerName(), colorOfStar(monster->star)};
    } else if (card.kind == p_treaHouse_card::Kind::item) {
        const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(typeID);
        if (item) return {item->name, colorOfStar(item->itemStar)};
    }
    // Reached by currencies, and also by a monster or an item whose template isn't found.
    return {std::string(card.currencyName())};
}

}  // namespace

Zan_KingTreasuresEventManager::Zan_KingTreasuresEventManager()
    : TreasureEvent(TreaHouseRankInfoReply::id, TreaHouseRankRewardResult::id) {
    listen(&Zan_KingTreasuresEventManager::sc_treaHouse_get_list);
    listen(&Zan_KingTreasuresEventManager::sc_treaHouse_is_open);
    // One and ten explores share a handler, and the lambda supplies the number of free times to
    // use up.
    listen<TreaHouseExploreOneResult>([this](const auto& reply) { sc_treaHouse_explore(reply, 1); });
    listen<TreaHouseExploreTenResult>([this](const auto& reply) { sc_treaHouse_explore(reply, 10); });
    listen(&Zan_KingTreasuresEventManager::sc_treaHouse_refresh);
    listen(&Zan_KingTreasuresEventManager::sc_treaHouse_open_base_box);
    listen<TreaHouseBaseBoxesReply>([this](const auto& reply) { overwriteBoxes(boxTable_, reply.value); });
}

void Zan_KingTreasuresEventManager::cs_treaHouse_is_open() {
    send(TreaHouseIsOpen{});
}

void Zan_KingTreasuresEventManager::sc_treaHouse_is_open(const TreaHouseIsOpenResult& reply) {
    isOpen_ = reply.result == 1;
    // When the event is closed nothing more is fetched, and the board and boxes keep what they
    // had.
    if (!isOpen_) return;
    cs_treaHouse_get_list();
    cs_treaHouse_get_rankInfo();
    cs_treaHouse_get_baseBoxRewardInfo();
}

void Zan_KingTreasuresEventManager::cs_treaHouse_get_list() {
    send(TreaHouseGetList{});
}

void Zan_KingTreasuresEventManager::sc_treaHouse_get_list(const TreaHouseListReply& reply) {
    using State = TreaHouseListReply::State;
    // Both the open stage and the reward stage count as open. A state other than these and closed
    // leaves the flag as it was.
    if (reply.state == State::open || reply.state == State::rewardStage) isOpen_ = true;
    if (reply.state == State::closed) isOpen_ = false;
    terms_ = reply.terms;
    boxProgress_ = reply.boxProgress;
    mutiply_ = reply.multiplier;
    setOpenedBoxes(reply.openedBoxes);
    // Cards go to their cells by pos, so their order in the reply doesn't matter, and a cell that
    // the reply leaves out keeps its card.
    for (const p_treaHouse_card& card : reply.cards) replaceNewCard(card);
}

// The board.

const p_treaHouse_card* Zan_KingTreasuresEventManager::queryCardByPos(int pos) const {
    return elementAt(cards_, pos - 1);
}

void Zan_KingTreasuresEventManager::replaceNewCard(const p_treaHouse_card& card) {
    // Position 16 is element 15. A position outside the board is dropped without touching a cell.
    if (p_treaHouse_card* cell = elementAt(cards_, card.pos - 1)) *cell = card;
}

void Zan_KingTreasuresEventManager::cs_treaHouse_refresh() {
    send(TreaHouseRefresh{});
}

void Zan_KingTreasuresEventManager::sc_treaHouse_refresh(const TreaHouseRefreshResult& reply) {
    // A reply with more cards than the board has cells is ignored whole, not cut short.
    if (reply.rows.size() > cellCount) return;
    for (const p_treaHouse_card& card : reply.rows) replaceNewCard(card);
}

// Exploring.

void Zan_KingTreasuresEventManager::awaitExplore(Node& window) {
    watching_.await(Zan_Message::usualWaitSeconds);
    // Ties the wait to the window, since the results are kept back only for a window that can play
    // them.
    watching_.tieTo(window);
}

void Zan_KingTreasuresEventManager::cs_treaHouse_explore_one() {
    send(TreaHouseExploreOne{});
}

void Zan_KingTreasuresEventManager::cs_treaHouse_explore_ten() {
    send(TreaHouseExploreTen{});
}

// However late it comes, the board ends as the window would leave it after playing the results.
void Zan_KingTreasuresEventManager::sc_treaHouse_explore(const TreaHouseExploreResult& reply, uint8_t times) {
    // Ends the wait before the result is checked, so a refused explore ends it too. The answer is
    // stored because the window asks for it later through isExploreWatched().
    exploreWatched_ = watching_.end();
    selfRank_.mark = reply.mark;
    if (reply.result != 1) return;
    boxProgress_ = reply.boxProgress;
    // Appended, not assigned: results still waiting from an earlier reply must be played first, as
    // their refills are older.
    exploreQueue_.insert(exploreQueue_.end(), reply.explores.begin(), reply.explores.end());
    useFreeTimes(times);
    // Runs after the queue is filled, and empties all of it, including results left from earlier
    // replies.
    if (!exploreWatched_) settleExplores();
}

std::optional<std::vector<p_treaHouse_card>> Zan_KingTreasuresEventManager::getFrontOneTimeExplore() {
    if (exploreQueue_.empty()) return std::nullopt;
    p_treaHouse_card_oneTime explore = std::move(exploreQueue_.front());
    exploreQueue_.pop_front();
    for (const p_treaHouse_card& card : explore.refills) replaceNewCard(card);
    // A member of a local object isn't moved by a plain return, so std::move spares a copy of the
    // hits.
    return std::move(explore.hits);
}

void Zan_KingTreasuresEventManager::settleExplores() {
    // Only an empty queue ends the loop. A result without hits still gives an optional that holds
    // a value, an empty vector, and the loop goes on to the next one.
    while (const std::optional<std::vector<p_treaHouse_card>> hits = getFrontOneTimeExplore())
        huntPrizes(*hits, mutiply_);
}

Zan_MessageTitleWithDetail Zan_KingTreasuresEventManager::getSampleInfo(const p_treaHouse_card& card,
                                                                        uint16_t multiplier) {
    const auto row = [multiplier](const PrizeName& name, uint64_t number) {
        // A prize of 50 under a multiplier of 3 is shown as "*150".
        return Zan_MessageTitleWithDetail{.detail = format("%s*%d", name.text, number * multiplier),
                                          .color = name.color};
    };
    // The special cards are tested by type before the prize is looked at, and count as 1 times the
    // multiplier.
    if (card.type == p_treaHouse_card::Type::lampBurst) return row({"爆灯"}, 1);
    if (card.type == p_treaHouse_card::Type::nextDouble) return row({"下次双倍奖励"}, 1);
    return row(nameOfPrize(card), card.prize().number);
}

// Base boxes and the ranking.

const TreasureBaseBox* Zan_KingTreasuresEventManager::findBox(int boxNumber) const {
    return findBy(boxTable_, &TreasureBaseBox::boxNumber, boxNumber);
}

const Zan_RewardData* Zan_KingTreasuresEventManager::getRewardDataByIndex(int index) const {
    // The index is the row in the table here, not the box number less one; findBox() is the lookup
    // by number.
    const TreasureBaseBox* box = elementAt(boxTable_, index);
    return box ? &box->reward : nullptr;
}

bool Zan_KingTreasuresEventManager::getIsBoxOpened(uint8_t boxNumber) const {
    // The size test must come first, because operator[] of a bitset doesn't check its range. The
    // bitset has one bit more than there are boxes, so a box number is its own index and needs no
    // shift.
    return boxNumber >= boxOpened_.size() || boxOpened_[boxNumber];
}

void Zan_KingTreasuresEventManager::setOpenedBoxes(const std::vector<TreaHouseOpenedBox>& opened) {
    // The list given is the full set of opened boxes, so bits from before are cleared.
    boxOpened_.reset();
    for (const TreaHouseOpenedBox& box : opened) {
        // std::bitset::set() throws on a position past its end, so such numbers are skipped.
        if (box.boxNumber < boxOpened_.size()) boxOpened_.set(box.boxNumber);
    }
}

void Zan_KingTreasuresEventManager::cs_treaHouse_get_baseBoxRewardInfo() {
    send(TreaHouseGetBaseBoxes{});
}

void Zan_KingTreasuresEventManager::cs_treaHouse_open_base_box(uint8_t boxNumber) {
    send(TreaHouseOpenBaseBox{boxNumber});
}

void Zan_KingTreasuresEventManager::sc_treaHouse_open_base_box(const TreaHouseOpenBaseBoxResult& reply) {
    // On a failure the boxes known as opened stay as they are.
    if (reply.result == 1) setOpenedBoxes(reply.rows);
}

void Zan_KingTreasuresEventManager::cs_treaHouse_get_rankInfo() {
    send(TreaHouseGetRankInfo{});
}

void Zan_KingTreasuresEventManager::cs_treaHouse_get_rank_Reward() {
    send(TreaHouseGetRankReward{});
}
