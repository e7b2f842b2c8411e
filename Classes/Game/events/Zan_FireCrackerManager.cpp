/*
 * Keeps one copy of the event, event_, and answers the pages' questions from it and the server's
 * clock. The open reply fills it whole; price, set-off and claim replies then change single
 * fields, so an open reply has to come first for the times and limits to mean anything. Ranks and
 * the two reward lists are kept beside it. Requests other than the close raise a wait message,
 * which the replies to opening, setting off, ranking and claiming take down.
 */
#include "Game/events/Zan_FireCrackerManager.h"

#include "Common/Lookup.h"
#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/data/FireCrackerRules.h"
#include "Game/events/view/fireCracker/Vey_LayerTemplePrayMain.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"

namespace {

/// A set-off of ten plays a while before its reply.
constexpr float setOffWaitSeconds = 99;

// One list passes through all the conversions: each takes what the one before returned. Without
// rewards the result is empty.
RewardValues templateValues(const std::vector<Zan_RewardData>& rewards) {
    RewardValues values;
    for (const Zan_RewardData& reward : rewards)
        values = reward.convert2TemplateValueArray(std::move(values));
    return values;
}

void offerRecharge() {
    Zan_Message::showConfirm({.title = Zan_GameInfo::GetDescription(GameText::boxTitle),
                              .text = getText("40000012"),
                              .ok = Zan_GameInfo::GetDescription(GameText::ok),
                              .cancel = Zan_GameInfo::GetDescription(GameText::cancel),
                              .onOk = [] { Zan_RoleData::goCharge(); }});
}

}  // namespace

Zan_FireCrackerManager* Zan_FireCrackerManager::getInstance() {
    // Looks the manager up among the entrances instead of making one, so the views get the object
    // that hears the replies.
    return findEntrance<Zan_FireCrackerManager>();
}

Zan_FireCrackerManager::Zan_FireCrackerManager() : Vey_CommandActivaty(FunctionType::fireCracker) {
    listen(&Zan_FireCrackerManager::sc_firecracker_open);
    listen(&Zan_FireCrackerManager::sc_firecracker_price);
    listen(&Zan_FireCrackerManager::sc_firecracker_setoff);
    listen(&Zan_FireCrackerManager::sc_firecracker_rank);
    listen(&Zan_FireCrackerManager::sc_firecracker_get_reward);
}

// The entrance.

bool Zan_FireCrackerManager::allowShow() {
    logInfo("close time :{}", event_.closeTime);
    logInfo("Server time: {}", serverTime());
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    // Both limits are inclusive: with a limit of 20, level 20 is enough. The isOpen flag plays no
    // part here.
    if (role.getLevel() < event_.limitLevel || role.getVipLevel() < event_.limitVip) return false;
    return serverTime() < event_.closeTime;
}

Ref<Zan_LayerWindow> Zan_FireCrackerManager::createEntryDialog() {
    return make<Vey_TemplePrayEntance>();
}

Ref<Zan_LayerWindow> Zan_FireCrackerManager::createFunctionDialog() {
    return Vey_LayerTemplePrayMain::create(this);
}

// Requests: each but the close waits for its reply.

void Zan_FireCrackerManager::cs_firecracker_open() {
    Zan_Message::showWait();
    send(FireCrackerOpen{});
}

void Zan_FireCrackerManager::cs_firecracker_close() {
    send(FireCrackerClose{});
}

void Zan_FireCrackerManager::cs_firecracker_setoff(SetOffKind kind) {
    Zan_Message::showWait(setOffWaitSeconds);
    send(FireCrackerSetOff{kind});
}

void Zan_FireCrackerManager::cs_firecracker_rank() {
    Zan_Message::showWait();
    send(FireCrackerRank{});
}

void Zan_FireCrackerManager::cs_firecracker_get_reward() {
    Zan_Message::showWait();
    send(FireCrackerGetReward{});
}

void Zan_FireCrackerManager::cs_firecracker_rewardlist() {
    Zan_Message::showWait();
    send(FireCrackerRewardList{});
}

// Replies.

void Zan_FireCrackerManager::sc_firecracker_open(const FireCrackerOpenReply& reply) {
    Zan_Message::removeALLMessage();
    // Only the flag is taken from a reply that says closed; name, times and discounts stay as they
    // were.
    if (reply.isOpen == 0) {
        event_.isOpen = 0;
        return;
    }
    event_ = reply;
}

void Zan_FireCrackerManager::sc_firecracker_price(const FireCrackerPrice& reply) {
    event_.serverSetoffNumber = reply.serverSetoffNumber;
    event_.currentTradedPrice = reply.currentTradedPrice;
    event_.returnGold = reply.returnGold;
}

// A set-off without rewards leaves none to show: the last ones are not shown again.
void Zan_FireCrackerManager::sc_firecracker_setoff(const FireCrackerSetOffResult& reply) {
    Zan_Message::removeALLMessage();
    // The refusals return before anything is stored, so the count and the rewards of the last
    // success remain.
    if (reply.result == 2) return logInfo("out of the activity time");
    if (reply.result == 3) {
        logInfo("no enough diamond");
        return offerRecharge();
    }
    if (reply.result != 1) return logInfo("type error");
    event_.setOffNumber = reply.setOffNumber;
    event_.returnGold = reply.returnGold;
    event_.couldGetReward = reply.couldGetReward;
    setoffRewards_ = templateValues(reply.rewards);
}

void Zan_FireCrackerManager::sc_firecracker_rank(const FireCrackerRankReply& reply) {
    Zan_Message::removeALLMessage();
    ranks_ = reply.value;
    Vey_TemplePrayDataSource::getInstance()->setRankList(ranks_);
}

void Zan_FireCrackerManager::sc_firecracker_get_reward(const FireCrackerGetRewardResult& reply) {
    Zan_Message::removeALLMessage();
    claimRewards_ = reply.result == 1 ? templateValues(reply.rewards) : RewardValues{};
    hasGotReward_ = reply.result == 1;
    // A claim can only switch this off: success turns true into false, a refusal leaves true, and
    // false stays false whatever the result.
    if (event_.couldGetReward) event_.couldGetReward = !hasGotReward_;
}

// Queries.

bool Zan_FireCrackerManager::getIsOpen() const {
    const uint32_t now = serverTime();
    // Both ends are excluded: with a start of 100 and a close of 200 the event is open from 101 to
    // 199.
    return event_.isOpen != 0 && event_.startTime < now && now < event_.closeTime;
}

bool Zan_FireCrackerManager::getIsRewardTime() const {
    const uint32_t now = serverTime();
    return event_.rewardTime < now && now < event_.closeTime;
}

bool Zan_FireCrackerManager::getIsClose() const {
    // At closeTime itself getIsOpen() and getIsClose() are both false, as they are at any time
    // while isOpen is 0.
    return event_.isOpen != 0 && event_.closeTime < serverTime();
}

int Zan_FireCrackerManager::getNowDiscount() const {
    const std::optional<size_t> reached = reachedDiscount(event_.discounts, event_.serverSetoffNumber);
    return reached ? static_cast<int>(*reached) : -1;
}

const p_discount* Zan_FireCrackerManager::getCurrentDiscount() const {
    // The index is -1 before the first tier, so the lookup has to bear a negative index.
    return elementAt(event_.discounts, getNowDiscount());
}

const p_discount* Zan_FireCrackerManager::getNextDiscount() const {
    const std::optional<size_t> next = nextDiscount(event_.discounts, event_.serverSetoffNumber);
    // The pointer leads into event_.discounts, which the next reply for an open event replaces.
    return next ? &event_.discounts[*next] : nullptr;
}

const p_firecracker_rank* Zan_FireCrackerManager::getRankArrayItem(size_t index) const {
    return elementAt(ranks_, index);
}
