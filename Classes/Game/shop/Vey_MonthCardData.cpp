/*
 * Keeps what the server says of the two month cards and turns its replies into messages for the
 * player. A full info reply replaces the whole record, while claims, purchases and pushes change
 * single fields of it. Claim and buy requests note their card in lastType_, and the handlers of
 * their replies read it back from there. The button and the page are built here too.
 */
#include "Game/shop/Vey_MonthCardData.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/view/Vey_LayerMonthCard.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/core/Clock.h"
#include "engine/render/Pictures.h"

namespace {

/// The texts of the refusals follow these, a text a result code; a code without one shows nothing.
constexpr int claimFailureTexts = 20000352, buyFailureTexts = 20000381;

std::string itemName(uint16_t typeId) {
    return ItemManager::getInstance()->getItemNameByTid(typeId);
}

// An unknown monster gives an empty name, so a row can still be built for it.
std::string monsterName(uint16_t typeId) {
    const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(typeId);
    return monster ? monster->getGerName() : "";
}

// Zero amounts add no row, which lets the callers pass each field of a reward without checking it
// first.
void addGain(Zan_MessageDetails& rows, const std::string& name, int64_t amount) {
    if (amount != 0) rows.push_back({.title = format(getText("20000382"), name, amount), .color = gainColor});
}

}  // namespace

std::string_view monthCardName(MonthCard card) {
    return card == MonthCard::big ? "至尊月卡" : "月卡";
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different days,
// while 00:01 and 23:58 of one date are the same. The day of the year alone would match across
// years, hence both fields.
bool isSameLocalDay(int64_t first, int64_t second) {
    const std::tm a = engine::localTime(first), b = engine::localTime(second);
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

// Each handler has to be registered here, or its message would not reach this object.
Vey_MonthCardData::Vey_MonthCardData() : CCFunctionInterface(FunctionType::monthCard) {
    listen(&Vey_MonthCardData::sc_monthVip_info);
    listen(&Vey_MonthCardData::sc_monthVip_success);
    listen(&Vey_MonthCardData::sc_monthVip_get_reward);
    listen(&Vey_MonthCardData::sc_monthVip_buy);
}

Vey_NodeMonthCardEntry::Vey_NodeMonthCardEntry() : Vey_NodeSubActivatyEntry(FunctionType::monthCard) {
    engine::loadSheet("btn_2.plist");
    showFace("btn_event_014.png", getText("20000359"));
}

Ref<Zan_LayerWindow> Vey_MonthCardData::createEntryDialog() {
    return make<Vey_NodeMonthCardEntry>();
}

Ref<Zan_LayerWindow> Vey_MonthCardData::createFunctionDialog() {
    return make<Vey_LayerMonthCard>();
}

// Both ends are exclusive: at exactly startTime or endTime the entrance is hidden. The level may
// equal openLevel.
bool Vey_MonthCardData::allowShow() {
    const uint32_t now = serverTime();
    return Zan_RoleData::getInstance()->getLevel() >= info_.openLevel && int64_t{now} > info_.startTime &&
           int64_t{now} < info_.endTime;
}

// Hands out a reference, so that the handlers can write the days of either card in place. Any card
// other than the big one is taken as the little one.
int32_t& Vey_MonthCardData::restDays(MonthCard card) {
    return card == MonthCard::big ? info_.restBigDays : info_.restLittleDays;
}

int32_t Vey_MonthCardData::getRestDays(MonthCard card) const {
    return card == MonthCard::big ? info_.restBigDays : info_.restLittleDays;
}

int32_t Vey_MonthCardData::getLastGetTime(MonthCard card) const {
    return card == MonthCard::big ? info_.lastGetBigTime : info_.lastGetLittleTime;
}

// By the date, so that a new year's first day is a new day, and a year later is not the same one.
bool Vey_MonthCardData::canClaimToday(MonthCard card) const {
    return !isSameLocalDay(getLastGetTime(card), serverTime());
}

void Vey_MonthCardData::cs_monthVip_get_reward(MonthCard card) {
    // Set before sending, since the reply's handler uses it to pick the claim time that it
    // updates.
    lastType_ = card;
    send(MonthVipGetReward{card});
}

void Vey_MonthCardData::cs_monthVip_buy(MonthCard card) {
    // The wait message stays up until the reply's handler removes it.
    Zan_Message::showWait();
    lastType_ = card;
    send(MonthVipBuy{card});
}

// Result 1 is success. Any other code shows its numbered text and leaves the claim time as it was,
// so the reward can still be claimed.
void Vey_MonthCardData::sc_monthVip_get_reward(const MonthVipGetRewardResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showNumberedResult(claimFailureTexts, reply.result);
    // The claim time is then set from the server's clock, so canClaimToday turns false at once,
    // without a new info request.
    Zan_Message::showMessage(format(getText("20000362"), reply.amount));
    (lastType_ == MonthCard::big ? info_.lastGetBigTime : info_.lastGetLittleTime) =
        static_cast<int32_t>(serverTime());
}

void Vey_MonthCardData::sc_monthVip_buy(const MonthVipBuyResult& reply) {
    Zan_Message::removeALLMessage();
    // This refusal and the next have answers of their own, so they are tested before the numbered
    // texts. Here the player is offered the way to recharging.
    if (reply.result == monthCardDiamondsShort) {
        return Zan_Message::showConfirm(
            {.title = getText("10000098"),
             .text = getText(lastType_ == MonthCard::big ? "20000385" : "20000386"),
             .ok = getText("10000098"),
             .cancel = getText("10000099"),
             .onOk = &Zan_RoleData::goCharge});
    }
    if (reply.result == monthCardStillRunning) return Zan_Message::showMessage(getText("20000387"));
    if (reply.result != 1) return Zan_Message::showNumberedResult(buyFailureTexts, reply.result);
    // The reply carries the new number of days, which replaces the old one and is not added to it:
    // 5 days left and a reply of 35 leave 35.
    restDays(lastType_) = reply.days;
    // The receipt: which card was bought, for how long, and what came with it.
    Zan_MessageDetails rows{
        {.title = format("%s购买成功，剩余%s天", monthCardName(lastType_), shown::days(reply.days)),
         .color = gainColor}};
    // Each granted reward adds its own rows, so the same item in two of them is listed twice. With
    // nothing granted, the receipt still has its title row.
    for (const p_reward_info2& granted : reply.granted) {
        addGain(rows, itemName(CurrencyItem::reputation), granted.reputation);
        addGain(rows, itemName(CurrencyItem::gerExp), granted.gerExp);
        addGain(rows, itemName(CurrencyItem::roleExp), granted.roleExp);
        addGain(rows, itemName(CurrencyItem::coins), granted.coin);
        addGain(rows, itemName(CurrencyItem::diamonds), granted.gold);
        for (const pItemView& item : granted.itemArray)
            addGain(rows, itemName(item.itemTypeID), item.itemNum);
        for (const p_ger_view2& monster : granted.gerArray)
            addGain(rows, monsterName(monster.gerTypeID), monster.gerNum);
    }
    Zan_MessageList::showMessageDetail(rows);
}

// The push names its card itself, so lastType_ is neither read nor changed, and a request that is
// out keeps its card.
void Vey_MonthCardData::sc_monthVip_success(const MonthVipSuccess& push) {
    restDays(push.type) = push.days;
    std::string text;
    // Each part ends in a comma, and zero amounts add none. Gains named A and B, of 50 diamonds
    // and 2 pieces of an item, give "A50,B*2,".
    const auto add = [&text](const char* pattern, const std::string& name, int64_t amount) {
        if (amount != 0) text += format(pattern, name, amount);
    };
    const p_reward_info2& granted = push.granted;
    add("%s%d,", itemName(CurrencyItem::diamonds), granted.gold);
    for (const pItemView& item : granted.itemArray) add("%s*%d,", itemName(item.itemTypeID), item.itemNum);
    for (const p_ger_view2& monster : granted.gerArray)
        add("%s*%d,", monsterName(monster.gerTypeID), monster.gerNum);
    add("%s%d,", itemName(CurrencyItem::reputation), granted.reputation);
    add("%s%d,", itemName(CurrencyItem::gerExp), granted.gerExp);
    add("%s%d,", itemName(CurrencyItem::roleExp), granted.roleExp);
    add("%s%d,", itemName(CurrencyItem::coins), granted.coin);
    // With no gains there is nothing to announce, and pop_back on an empty string would be
    // undefined.
    if (text.empty()) return;
    // Drops the comma after the last part: "A50,B*2," becomes "A50,B*2".
    text.pop_back();
    Zan_Message::showMessage(format(getText("20000363"), text));
}
