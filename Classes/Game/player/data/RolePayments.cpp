// The payments that the server credits, and the receipts that it verifies.
#include "Common/bridge/NSDataExchange.h"
#include "Common/net/SocketClient.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "engine/scene/Director.h"

namespace {

void showBox(std::string text) {
    Zan_Message::showConfirm({.text = std::move(text)});
}

}  // namespace

// Binds each handler to the id of the message that it takes. sc_role_pay_91 is not among them, as
// its message has no id to be bound by.
void Zan_RoleData::listenToPayments() {
    listen(&Zan_RoleData::sc_role_pay_ZZ);
    listen(&Zan_RoleData::sc_role_pay_ios);
}

void Zan_RoleData::showPaid(uint32_t goldPay, uint8_t firstPay) {
    // The server sends the total bought so far, so it replaces the stored number and is not added
    // to it.
    setGoldPay(static_cast<int32_t>(goldPay));
    const bool first = firstPay == 1;
    // The first recharge's text comes from the offers' table, not from the gifts' one, and is
    // empty if that table could not be read.
    Zan_Message::showKeptBox(
        {.title = first ? "首充大礼包" : "", .text = first ? payTables_.firstPayText : "充值成功!"});
}

void Zan_RoleData::sc_role_pay_ZZ(const Partial<RolePayCredited>& reply) {
    // Cleared before the reply is looked at, so a refused or incomplete one ends the charging
    // state too. onStorePaid leaves this flag alone.
    NSDataExchange::g_bInCharge = false;
    onStorePaid(reply);
}

void Zan_RoleData::onStorePaid(const Partial<RolePayCredited>& reply) {
    Zan_Message::removeALLMessage();
    // The waiting message is already gone by now, so a reply that was cut short still frees the
    // screen. Its fields may be unfilled and are not used.
    if (!reply.complete) return;
    if (reply.result == 1) return showPaid(reply.goldPay, reply.firstPay);
    logInfo("pay failed. errcode:{}", reply.result);
    if (reply.result == 2) Zan_Message::showMessage("订单无效");
    if (reply.result == 3) Zan_Message::showMessage("订单重复");
}

void Zan_RoleData::sc_role_pay_ios(const Partial<RolePayIosResult>& reply) {
    Zan_Message::removeALLMessage();
    if (!reply.complete) return;
    if (reply.result == 1) {
        logInfo("pay succeed.");
        return showPaid(reply.goldPay, reply.firstPay);
    }
    logInfo("pay failed. errcode:{}", reply.result);
    if (reply.result == 2 || reply.result == 4) return showBox("充值收据非法.");
    if (reply.result == 3) return showBox("重复的充值收据");
    // Reached for each result outside 1 to 4, 0 included. The returns above keep it from adding a
    // second box.
    showBox("充值验证失败,请重启客户端尝试验证");
}

void Zan_RoleData::sc_role_pay_91(const Partial<RolePay91Result>& reply) {
    Zan_Message::removeALLMessage();
    if (!reply.complete) return;
    if (reply.result == 1) {
        logInfo("pay succeed.");
        return showPaid(reply.goldPay, reply.firstPay);
    }
    logInfo("pay failed. errcode:{}", reply.result);
    // Only 2 and 3 have a box here; any other failure goes to the log alone.
    if (reply.result == 2) showBox("充值收据非法.");
    if (reply.result == 3) showBox("重复的充值收据");
}

void Zan_RoleData::cs_role_pay_ios(std::string receipt, std::string extra) {
    // Fields not named keep their defaults, so kind goes out as receiptKind and reserved as 0.
    send(RolePayIos{.receipt = std::move(receipt),
                    .extra = std::move(extra),
                    .macAddress = SocketClient::getMacAddress()});
}

void Zan_RoleData::cs_role_pay_91(std::string receipt, uint32_t number, std::string extra) {
    // Filled by position, in the order of RolePay91's members. The receipt, the extra and the
    // address are all strings, so a swap would still compile.
    send(RolePay91{std::move(receipt), number, std::move(extra), SocketClient::getMacAddress()});
}
