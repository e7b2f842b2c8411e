// What the four raids' managers do alike: battles and their purchase, the way from sign-up through the
// match room to the war, and the party's chat. A window that serves several raids needs only this.
//
// Every war base info replaces the players and the points of the map, so keep their keys and ids.
#pragma once

#include "Common/net/Messaging.h"
#include "Game/raids/data/RaidMessages.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/Zan_Message.h"
#include "engine/scene/Timers.h"

/// The toast of an attack that the server refused with that result.
void showRaidAttackRefusal(uint8_t result);

class RaidManager : protected MessageListener {
public:
    static RaidManager& of(RaidKind kind);

    const RaidDescription& description() const { return raid_; }

    // Requests

    void requestInfo() { ask(raid_.info); }
    void goBuy() { ask(raid_.buy); }
    void leaveQueue() { ask(raid_.unrequest); }
    void requestWarBaseInfo() { ask(raid_.warBaseInfo); }
    /// The self reply takes away only the wait box of this asking.
    void requestSelf() { selfWait_ = ask(raid_.self); }
    /// The same without a box, at the end of a war's opening, which no player asked for: a box of its own
    /// would take the place of the wait box of what he asked under the opening.
    void requestSelfUnseen() { ask({.id = raid_.self.id, .reply = raid_.self.reply}); }
    void stopMoving() { ask(raid_.moveStop); }
    void requestRoleDetail(int32_t roleID, int32_t serverID);
    void talk(std::string text);
    void requestTalk() { ask(raid_.getTalk); }

    // Battles

    int getCanBattleTime() const { return battleTimes_; }
    int getCurBuyTimes() const { return purchasesMade_; }
    int getBuyLeft() const { return purchasesLeft_; }
    /// The diamonds that a purchase costs, counted from 0. None beyond the price list.
    int getNeedGold(int purchase) const;
    int getBuyNeedGold() const { return getNeedGold(purchasesMade_); }
    /// Purchases are left, and the price list names the next one's price.
    bool canBuyNext() const;
    /// As this raid's info reply gave it. Vey_KarosManager has the whole state of the aircraft.
    int16_t getPlaneLevel() const { return planeLevel_; }
    void setPlaneLevel(int16_t level) { planeLevel_ = level; }

    // From the queue to the war

    /// In the queue, in a match room or at war.
    bool getIsSign() const { return signedUp_; }
    void setIsSign(bool signedUp) { signedUp_ = signedUp; }
    bool getIsInReady() const { return inRoom_; }
    void setIsInReady(bool inRoom) { inRoom_ = inRoom; }
    bool getIsInWar() const { return inWar_; }
    void setIsInWar(bool inWar) { inWar_ = inWar; }
    /// The war's end has arrived.
    bool getIsEnd() const { return ended_; }
    void setIsEnd(bool ended) { ended_ = ended; }
    /// This war has had its chance of an opening cartoon.
    bool getIsHasShow() const { return openingShown_; }
    void setIsHasShow(bool shown) { openingShown_ = shown; }
    int32_t getEndTime() const { return endTime_; }
    void toShowTip();
    /// The next war-base-info reply opens the sign-up window, unless a war runs.
    void askForSignUp() { signUpAsked_.hold(Zan_Message::usualWaitSeconds); }

    /// The player whose report was last asked for.
    RaidPlayerKey getLastLookKey() const { return lastLookKey_; }
    void setLastLookKey(RaidPlayerKey key) { lastLookKey_ = key; }
    /// The aircraft whose panel the player opened in a seat of the war's windows. Those windows place their
    /// aircraft afresh on every update of the war, and the panel stays open under the player's finger; it is
    /// of this game only, as the rest of the war's state.
    RaidPlayerKey getOpenSeatKey() const { return openSeatKey_; }
    void setOpenSeatKey(RaidPlayerKey key) { openSeatKey_ = key; }

    // Chat

    const std::vector<Vey_Carlos_Talk>& talkLines() const { return talkLines_; }
    void clearTalk();
    /// The lines that the player has not seen.
    int getMessageCount() const { return unreadLines_; }
    void setMessageCount(int count) { unreadLines_ = count; }

protected:
    explicit RaidManager(const RaidDescription& raid);
    ~RaidManager() = default;

    template <Vey_ServerData Fields = RaidNoFields>
    static Weak<Node> ask(const RaidRequest& request, const Fields& fields = {}) {
        const Weak<Node> box = request.waitSeconds > 0 ? showWait(request.waitSeconds) : Weak<Node>{};
        send(request.id, fields, request.reply ? std::vector{request.reply} : answersOf<Fields>(request.id));
        return box;
    }
    /// For a request that only one raid has.
    template <Vey_ServerData Message>
    static void sendAndWait(const Message& message, float waitSeconds = 15) {
        ask({.id = Message::id, .waitSeconds = waitSeconds}, message);
    }

    /// The player's key as the login gave it.
    static RaidPlayerKey loginKey();

    /// What a sign-up's result does beyond its text and `signedResults`.
    virtual void afterSign(const RaidSignResult&) {}
    virtual void afterUnrequest(uint8_t result);
    void sc_buy(const RaidBuyResult& reply);
    void finishPurchase(uint8_t result);
    void storePurchases(RaidPurchases purchases);

    void enterWar();
    void endWar();
    /// For the war-base-info reply: the sign-up window, or during a war the self request for the map.
    void answerSignUp(bool atWar);
    /// For the self reply, once the manager has the record: takes away the box of its asking and opens the
    /// map that the player asked for. Another request's wait box stays.
    void afterSelf();

    int16_t battleTimes_ = 0;
    int purchasesMade_ = 0;
    int purchasesLeft_ = 0;
    std::vector<int32_t> prices_;
    int32_t endTime_ = 0;

private:
    static Weak<Node> showWait(float seconds);

    void sc_sign(const RaidSignResult& reply);
    void sc_unrequest(const RaidResult& reply);
    void sc_get_talk(const RaidTalkList& reply);
    void sc_talk(const Vey_Carlos_Talk& line);

    const RaidDescription& raid_;
    int16_t planeLevel_ = 0;
    bool signedUp_ = false;
    bool inRoom_ = false;
    bool inWar_ = false;
    bool ended_ = false;
    bool openingShown_ = false;
    PendingRequest signUpAsked_;
    PendingRequest mapAsked_;
    Weak<Node> selfWait_;
    Weak<Node> talkWait_;
    RaidPlayerKey lastLookKey_ = 0;
    RaidPlayerKey openSeatKey_ = 0;
    std::vector<Vey_Carlos_Talk> talkLines_;
    int unreadLines_ = 0;
    engine::Timers timers_;
};
