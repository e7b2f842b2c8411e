/*
 * Carries a player through a raid, from the sign-up over the war to its end, along with his
 * battles and chat. Replies reach the sc_ methods through listeners that the constructor binds to
 * the ids of the raid's description, and they change the flags that the later steps read. The
 * constructor binds nothing for purchases, the player's own record or the war's start and end:
 * sc_buy, afterSelf, enterWar and endWar must be called from elsewhere.
 */
#include "Game/raids/data/RaidManager.h"

#include "Common/GameHooks.h"
#include "Common/Lookup.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr auto openingTimer = "opening";
constexpr float openingDelay = 0.5f;

}  // namespace

void showRaidAttackRefusal(uint8_t result) {
    // Codes with a row of their own in raidAttackFailures take its text; the rest get a text
    // numbered from raidAttackTextBase.
    if (findBy(raidAttackFailures, &ResultText::code, int{result}))
        return Zan_Message::showResult(raidAttackFailures, result);
    Zan_Message::showNumberedResult(raidAttackTextBase, result);
}

RaidManager& RaidManager::of(RaidKind kind) {
    switch (kind) {
        case RaidKind::dragon: return *Vey_DragonManager::getInstance();
        case RaidKind::galactica: return *Vey_GalacticaManager::getInstance();
        case RaidKind::twins: return *Vey_TwinsManager::getInstance();
        case RaidKind::karos: break;
    }
    return *Vey_KarosManager::getInstance();
}

RaidManager::RaidManager(const RaidDescription& raid) : raid_(raid) {
    listen(raid.sign.reply, &RaidManager::sc_sign);
    listen(raid.unrequest.reply, &RaidManager::sc_unrequest);
    listen(raid.getTalk.reply, &RaidManager::sc_get_talk);
    listen(raid.talk.reply, &RaidManager::sc_talk);
    listen<RaidBattleTimes>(raid.battleTimesPush,
                            [this](const auto& push) { battleTimes_ = push.battleTimes; });
}

Weak<Node> RaidManager::showWait(float seconds) {
    return Zan_Message::showWait(seconds);
}

RaidPlayerKey RaidManager::loginKey() {
    const PlayerFacts player = hooks::playerFacts();
    return raidPlayerKey(player.userId, static_cast<int16_t>(player.serverId));
}

void RaidManager::requestRoleDetail(int32_t roleID, int32_t serverID) {
    ask(raid_.roleDetail, RaidRoleDetail{roleID, serverID});
}

// Battles

int RaidManager::getNeedGold(int purchase) const {
    const int32_t* price = elementAt(prices_, purchase);
    return price ? *price : 0;
}

bool RaidManager::canBuyNext() const {
    // The count of purchases made is also the index of the next price: after two purchases
    // prices_[2] must exist. Buying thus ends when either the allowance or the price list runs
    // out.
    return purchasesLeft_ > 0 && elementAt(prices_, purchasesMade_) != nullptr;
}

void RaidManager::sc_buy(const RaidBuyResult& reply) {
    if (reply.result == RaidBuyResult::bought) storePurchases(reply.purchases);
    // finishPurchase takes the bare code, so it also fits a reply of another shape, such as
    // CarlosBuyResult, which carries the purchases even with a refusal.
    finishPurchase(reply.result);
}

void RaidManager::finishPurchase(uint8_t result) {
    Zan_Message::removeALLMessage();
    if (result != RaidBuyResult::bought) return Zan_Message::showResult(raid_.buyFailures, result);
    // Stops at the int16_t maximum, 32767, so the count cannot run past that range.
    if (battleTimes_ < std::numeric_limits<int16_t>::max()) ++battleTimes_;
}

void RaidManager::storePurchases(RaidPurchases purchases) {
    purchasesMade_ = purchases.made;
    purchasesLeft_ = purchases.left;
}

// From the queue to the war

void RaidManager::sc_sign(const RaidSignResult& reply) {
    Zan_Message::removeALLMessage();
    // Karos has the base 20000389, so a code without a row, such as 3, gets a numbered text. With
    // base 0 the table alone answers.
    if (raid_.signTextBase != 0 && !findBy(raid_.signTexts, &ResultText::code, reply.result)) {
        Zan_Message::showNumberedResult(raid_.signTextBase, reply.result);
    } else {
        Zan_Message::showResult(raid_.signTexts, reply.result);
    }
    // Galactica takes 0 and 4 as signed up, Karos just 0. Other codes leave the flag as it was, so
    // a refused second request does not undo an earlier sign-up. afterSign runs last and sees the
    // new flag.
    if (contains(raid_.signedResults, reply.result)) signedUp_ = true;
    afterSign(reply);
}

void RaidManager::sc_unrequest(const RaidResult& reply) {
    Zan_Message::showResult(raid_.unrequestTexts, reply.result);
    afterUnrequest(reply.result);
}

void RaidManager::afterUnrequest(uint8_t result) {
    constexpr uint8_t left = 0, wasNotQueued = 1;
    // Both codes mean that the player is in no queue now; after another code signedUp_ keeps its
    // value.
    if (result == left || result == wasNotQueued) signedUp_ = false;
}

void RaidManager::enterWar() {
    signedUp_ = inWar_ = true;
    inRoom_ = ended_ = false;
    // A repeated call during the same war stops here. The flag is set even when windows cannot be
    // shown yet, so the opening is then skipped for this war, not put off; endWar clears it for
    // the next.
    if (std::exchange(openingShown_, true)) return;
    // A war that is found running at the login gets no cartoon.
    if (canShowRaidWindows()) timers_.once(openingTimer, openingDelay, [this] { toShowTip(); });
}

void RaidManager::endWar() {
    ended_ = true;
    signedUp_ = inRoom_ = inWar_ = openingShown_ = false;
    // A war that ends within the half second of openingDelay would otherwise still show its
    // opening afterwards.
    timers_.cancel(openingTimer);
}

void RaidManager::answerSignUp(bool atWar) {
    // Goes on only if a sign-up request was still pending, so news of the war that nobody asked
    // for opens no window.
    if (!signUpAsked_.end()) return;
    if (!atWar) return showSignUpWindow(raid_.kind);
    // Marked before requestSelf, because afterSelf opens the map only when it finds this mark.
    mapAsked_.hold(Zan_Message::usualWaitSeconds);
    requestSelf();
}

void RaidManager::afterSelf() {
    Zan_Message::remove(selfWait_);
    if (mapAsked_.end()) showRaidMap(raid_.kind);
}

void RaidManager::toShowTip() {
    showRaidOpening(raid_.kind);
}

// Chat

void RaidManager::talk(std::string text) {
    talkWait_ = ask(raid_.talk, RaidValue{std::move(text)});
}

void RaidManager::clearTalk() {
    talkLines_.clear();
    unreadLines_ = 0;
}

void RaidManager::sc_get_talk(const RaidTalkList& reply) {
    talkLines_ = reply.lines;
    // The list replaces the kept lines, so all of it counts as unread, including lines that
    // sc_talk had already added.
    unreadLines_ = static_cast<int>(talkLines_.size());
}

// The player's own line answers his talk, also when the chat that sent it has gone (a war's opening puts the
// map in its place): its box goes with it.
void RaidManager::sc_talk(const Vey_Carlos_Talk& line) {
    if (line.roleID == static_cast<int32_t>(hooks::playerFacts().userId)) Zan_Message::remove(talkWait_);
    talkLines_.push_back(line);
    ++unreadLines_;
}
