// The daily purchases of Zan_RoleData: their prices, the checks before them, and their results.
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/ItemNews.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/goToRecharge.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/Button.h"

// A lack of diamonds has a title only, while a reached limit has a title and a text. The goBuy
// methods fill these by position, so the order of the members matters.
struct Zan_RoleData::RefillTexts {
    std::string diamondsTitle;
    std::string limitTitle;
    std::string limitText;
};

namespace {

/// In effect, until the reply comes.
constexpr float purchaseWaitSeconds = 2000;
/// From this VIP level on, a reached limit no longer comes with an offer to recharge.
constexpr uint8_t highVipLevel = 12;

// Both by kBuyTimesType.
constexpr ResultText limitWithOffer[] = {
    {1, TextId{"20000282"}},
    {2, TextId{"20000283"}},
    {3, TextId{"20000284"}},
    {4, TextId{"20000285"}},
    {5, TextId{"20000286"}},
    {7, TextId{"20000287"}},
    {8, "训练师，您今日3v3购买次数已经使用完毕，充值成为更高级的VIP，可以立马增加恢复次数。"},
};
constexpr ResultText limitAtHighVip[] = {
    {1, TextId{"20000288"}}, {2, TextId{"20000289"}}, {3, TextId{"20000290"}},
    {4, TextId{"20000291"}}, {5, TextId{"20000292"}}, {7, TextId{"20000293"}},
};

// Used for refusals that come from the server; its OK button leads to the recharge screen.
// Refusals found before sending go through offerRecharge.
void showRefusal(std::string text) {
    Zan_Message::showConfirm({.title = getText("20000280"),
                              .text = std::move(text),
                              .ok = getText("10000098"),
                              .cancel = getText("10000099"),
                              .onOk = &Zan_RoleData::goCharge});
}

}  // namespace

bool Zan_RoleData::offerEnergyItems() {
    return showEnergyItems(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd());
}

int Zan_RoleData::getNeedGoldByTime(kBuyTimesType kind, int count) const {
    // The price follows the purchases of that kind already made. For coins, a count above 0 takes
    // their place, so the price at another count can be asked; for the other kinds the count is
    // ignored.
    return tables_.prices.price(kind,
                                kind == kBuyTimesType::coin && count > 0 ? count : role_.buyTimes(kind));
}

int Zan_RoleData::getTeamPkTimesCost() const {
    const uint16_t* price = elementAt(teamPkTerms_.prices, role_.teamPk.buyTimes);
    // A 0 means that no price is known: either the list is still empty or the purchases made have
    // run past its end.
    return price ? *price : 0;
}

// Takes no object or arguments, so that the boxes can hold it directly as their onOk.
void Zan_RoleData::goCharge() {
    goToRecharge();
}

void Zan_RoleData::offerRecharge(std::string title, std::string text) {
    Zan_Message::showConfirm({.title = std::move(title),
                              .text = std::move(text),
                              .ok = "充值",
                              .cancel = "取消",
                              .onOk = &goCharge});
}

// Full energy ends it at once. Otherwise the list of energy items is tried first, and the plain
// question about diamonds comes only when that list is not shown. With the list shown, a reached
// limit still brings its own notice.
void Zan_RoleData::buyEenergy() {
    const std::string title = "购买体力";
    if (getEnergy() >= getEnergyMax())
        return Zan_Message::showConfirm({.title = title, .text = "体力已满无需购买"});
    if (!offerEnergyItems()) {
        // Asks without checking the diamonds or the limit; goBuyEnergy checks both once the player
        // agrees.
        return Zan_Message::showConfirm({.title = title,
                                         .text = format("训练师，是否需要花费%d钻石恢复%d点体力？",
                                                        getNeedGold(), getEnergyRecoveryTimes()),
                                         .cancel = "取消",
                                         .onOk = [] { getInstance()->goBuyEnergy(); }});
    }
    // While there are purchases left, the list of items offers them too.
    if (getEnergyBuyTimes() < getNowBuyLimit(kBuyTimesType::energy)) return;
    // At the top level a recharge can no longer raise the limit, so the player is only told of it.
    if (getVipLevel() >= VipTable::topLevel)
        return Zan_Message::showMessage("今日的购买体力次数已经达到上限");
    offerRecharge(title,
                  "训练师，您的体力不足了，并且今日的体力恢复的次数已经使用完毕，充值成为更高级的VIP，可以立"
                  "马增加恢复次数");
}

void Zan_RoleData::goBuyEnergy() {
    buyRefill(kBuyTimesType::energy,
              {"购买体力", "购买体力",
               "训练师，您今日的体力恢复的次数已经使用完毕，充值成为更高级的VIP，可以立马增加恢复次数。"});
}

void Zan_RoleData::goBuyDiscoveryTimes() {
    buyRefill(kBuyTimesType::discovery,
              {"购买探险次数", "购买次数使用完毕",
               "训练师，您今日的探险次数已经购买完毕，重置提升VIP等级，可以增加购买的次数。"});
}

void Zan_RoleData::goBuyPvpTimes() {
    buyRefill(kBuyTimesType::pvp,
              {"购买精灵榜次数", "购买次数达到上限",
               "训练师，您今日的精灵榜次数已经达到上限，充值提升VIP等级，可以增加购买的次数。"});
}

void Zan_RoleData::goBuyPlunderTimes() {
    buyRefill(kBuyTimesType::plunder,
              {"购买夺宝次数", "购买次数使用完毕",
               "训练师，您今日的夺宝次数已经达到上限，充值提升VIP等级，可以增加购买的次数。"});
}

// The path shared by the single refills. Diamonds are checked before the limit, so a player short
// of both is told of the diamonds. The server decides again, and sc_role_buy_energy handles the
// same two refusals from it.
void Zan_RoleData::buyRefill(kBuyTimesType kind, const RefillTexts& texts) {
    if (getDiamonds() < getNeedGoldByTime(kind)) return offerRecharge(texts.diamondsTitle);
    if (role_.buyTimes(kind) >= getNowBuyLimit(kind)) return offerRecharge(texts.limitTitle, texts.limitText);
    cs_role_buy_energy(kind);
}

void Zan_RoleData::goBuyCoin(Button* sender, int wanted) {
    // Reckoned in 64 bits with a sign, so that more purchases than the limit give a negative
    // number here and not a wrapped one.
    const int64_t left = int64_t{getNowBuyLimit(kBuyTimesType::coin)} - getCoinBuyTimes();
    // Wanting 10 with a limit of 12 and 5 already made leaves 7, so 7 are bought. A negative
    // remainder becomes 0.
    const int64_t count = std::max<int64_t>(0, std::min<int64_t>(wanted, left));
    // The count times the price at the present number of purchases. When none are left the cost is
    // 0, so this check passes and the limit's offer below is the one shown.
    if (getDiamonds() < count * getNeedGoldByTime(kBuyTimesType::coin)) return offerRecharge("购买失败");
    if (left <= 0) {
        return offerRecharge("招财次数达到上限",
                             "训练师，您今日的招财次数已经达到上限，充值提升VIP等级，可以增加招财的次数。");
    }
    // Disabled only after every check, so a refusal leaves the button usable, while a second press
    // cannot send another request. A caller without a button passes null.
    if (sender) sender->setEnabled(false);
    cs_role_multi_buy_energy(kBuyTimesType::coin, static_cast<uint16_t>(count));
}

void Zan_RoleData::cs_role_buy_energy(kBuyTimesType kind) {
    // Put up before sending and taken down first thing in sc_role_buy_energy, whatever the result.
    Zan_Message::showWait(purchaseWaitSeconds);
    send(RoleBuyEnergy{kind});
}

void Zan_RoleData::sc_role_buy_energy(const RoleBuyEnergyResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == BuyResult::bought) {
        role_.setBuyTimes(reply.kind, reply.buyTimes);
        DailyCounter* refilled = role_.counter(reply.kind);
        // A kind without a counter stops here: its number of purchases is already stored, but
        // there is nothing to refill and no message is shown.
        if (!refilled) return;
        refilled->left = reply.left;
        return Zan_Message::showMessage(reply.kind == kBuyTimesType::energy ? "训练师，您的体力恢复了。"
                                                                            : "购买成功。");
    }
    // The record is left untouched by a failure. A result without a name in BuyResult is only
    // logged.
    logInfo("sc_rolebuy_energy errorcode:{}", reply.result);
    if (reply.result == BuyResult::tooFewDiamonds) showRefusal(getText("20000281"));
    if (reply.result == BuyResult::limitReached) explainLimit(reply.kind);
    if (reply.result == BuyResult::refused) Zan_Message::showMessage(getText("20000294"));
}

void Zan_RoleData::explainLimit(kBuyTimesType kind) const {
    // High VIP levels get a plain notice from their own table, which has no button to recharge.
    if (getVipLevel() >= highVipLevel) return Zan_Message::showResult(limitAtHighVip, static_cast<int>(kind));
    std::string text = resultText(limitWithOffer, static_cast<int>(kind));
    // A kind without a row, such as 6, gives an empty text, and no empty box is opened for it.
    if (!text.empty()) showRefusal(std::move(text));
}

void Zan_RoleData::cs_role_multi_buy_energy(kBuyTimesType kind, uint16_t count) {
    Zan_Message::showWait(purchaseWaitSeconds);
    send(RoleMultiBuyEnergy{kind, count});
}

void Zan_RoleData::sc_role_multi_buy_energy(const RoleMultiBuyEnergyResult& reply) {
    Zan_Message::removeALLMessage();
    // Stored before the result is checked. A refused reply carries no list, so it clears the
    // purchases of the time before instead of leaving them to be shown again.
    multiBuyCoins_ = reply.purchases;
    if (reply.result != BuyResult::bought) return Zan_Message::showResult(roleMultiBuyFailures, reply.result);
    // Only the coins' number of purchases is kept; a reply for another kind changes nothing in the
    // record.
    if (reply.kind == kBuyTimesType::coin) role_.coinBuyTimes = reply.buyTimes;
}

// Answers whether the request was sent, not whether it was granted. Only the diamonds are checked
// here; that no further activation is possible comes back from the server as result 3.
bool Zan_RoleData::cs_explore_free() {
    if (getDiamonds() < getExplorFreeNeedMonney()) {
        offerRecharge("  ");
        return false;
    }
    send(ExploreFree{});
    return true;
}

void Zan_RoleData::sc_explore_free(const ExploreFreeResult& reply) {
    Zan_Message::showResult(exploreFreeFailures, reply.result);
}
