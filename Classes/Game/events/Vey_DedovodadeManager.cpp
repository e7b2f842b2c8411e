/*
 * Keeps the card event's table in step with the server. cs_tvcard_info asks for the whole table,
 * and the listener set up in the constructor stores it; cs_tvcard_select sends a pick, whose
 * answer replaces the cards and announces the prize. The button, the window and allowShow all rest
 * on this one copy.
 */
#include "Game/events/Vey_DedovodadeManager.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/view/dedovodade/Vey_LayerDedovodade.h"
#include "Game/events/view/hub/ActivityEntries.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/Zan_MessageList.h"

namespace {

constexpr float pickWaitSeconds = 15;
/// A refused pick shows the text of this id plus its result.
constexpr int refusalTextBase = 20000497;
constexpr Color prizeColor{254, 251, 0};

}  // namespace

// Names a single prize even if the reward holds several: the first currency of at least 1 in the
// listed order, then the first item, then the first monster. A reward of 500 coins and 10 gold
// gives the 500 coins, and an empty one gives nothing.
std::optional<CardPrize> prizeOf(const Zan_RewardData& reward) {
    for (const auto& [amount, item] :
         {std::pair{reward.coin, CurrencyItem::coins}, std::pair{reward.gerExp, CurrencyItem::gerExp},
          std::pair{reward.gold, CurrencyItem::diamonds},
          std::pair{reward.reputation, CurrencyItem::reputation},
          std::pair{reward.roleExp, CurrencyItem::roleExp}}) {
        if (amount >= 1) return CardPrize{RewardKind::item, item, amount};
    }
    if (!reward.items.empty()) {
        const p_item_view_& item = reward.items.front();
        return CardPrize{RewardKind::item, item.typeID, item.count};
    }
    if (!reward.gers.empty()) return CardPrize{RewardKind::monster, reward.gers.front().typeID, 1};
    return std::nullopt;
}

Vey_DedovodadeManager::Vey_DedovodadeManager() : Vey_CommandActivaty(FunctionType::dedovodade) {
    listen<TvCardInfoReply>([this](const TvCardInfoReply& reply) {
        activityID_ = reply.activityID;
        endTime_ = reply.endTime;
        cards_ = reply.cards;
        prices_ = reply.prices;
        if (prices_.size() > mostPrices) prices_.resize(mostPrices);
    });
    listen(&Vey_DedovodadeManager::sc_tvcard_select);
}

bool Vey_DedovodadeManager::allowShow() {
    // The end time is 0 until the first reply, which keeps the button hidden.
    return serverTime() < endTime_;
}

Ref<Zan_LayerWindow> Vey_DedovodadeManager::createEntryDialog() {
    return make<Vey_NodeDedovodadeEntry>();
}

Ref<Zan_LayerWindow> Vey_DedovodadeManager::createFunctionDialog() {
    return make<Vey_LayerDedovodade>();
}

void Vey_DedovodadeManager::cs_tvcard_info() {
    // Saved before asking, because the reply overwrites endTime_; afterwards the two can be
    // compared.
    lastEndTime_ = endTime_;
    send(TvCardInfo{});
}

void Vey_DedovodadeManager::cs_tvcard_select(int8_t position) {
    Zan_Message::showWait(pickWaitSeconds);
    // Stays set even when the server refuses the pick.
    lastPos_ = position;
    send(TvCardSelect{position});
}

bool Vey_DedovodadeManager::sc_tvcard_rand(SerBuffer& bytes) {
    TvCardRandReply reply;
    if (!readFields(bytes, reply)) return false;
    cards_ = std::move(reply.cards);
    return true;
}

const Vey_TvCard_Info* Vey_DedovodadeManager::cardAt(int index) const {
    return elementAt(cards_, index);
}

const Zan_RewardData* Vey_DedovodadeManager::getCost(int won) const {
    return elementAt(prices_, won);
}

void Vey_DedovodadeManager::sc_tvcard_select(const TvCardSelectReply& reply) {
    // Takes down the wait box of the pick, whatever the result.
    Zan_Message::removeALLMessage();
    if (reply.result != 1) {
        // A code that the text table does not know shows nothing.
        const std::string why = findText(refusalTextBase + int64_t{reply.result});
        if (!why.empty()) Zan_Message::showMessage(why);
        return;
    }
    // Stored before the prize is looked at, so the table is current even when there is none to
    // announce.
    cards_ = reply.cards;
    const std::optional<CardPrize> prize = prizeOf(reply.won.reward);
    if (!prize) return;
    std::string name;
    if (prize->kind == RewardKind::monster) {
        name = Zan_GerManager::getInstance()->getGerRealName(prize->typeID, 0);
    } else if (const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(prize->typeID)) {
        name = item->name;
    }
    // An item without a template has no name, and the title then stays empty rather than showing a
    // bare count.
    const std::string title = name.empty() ? std::string() : format("获得%s*%d ", name, prize->count);
    Zan_MessageList::showMessageDetail({{.title = title, .color = prizeColor}}, nullptr);
}
