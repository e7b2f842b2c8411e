// The trainer: identity, currencies, daily counters and their purchases. It tells of each change, and the
// windows read it when they redraw.
#pragma once

#include "Common/Engine.h"
#include "Common/Singleton.h"
#include "Common/StoreChanges.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/PayMessages.h"
#include "Game/player/data/PayTables.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/RoleTables.h"

/// What the main scene opens when it comes back from a battle.
enum class kSceneTipLayerType : uint8_t {
    none = 0,
    summonMonster = 1,
    summonItem = 2,
    monsters = 3,
    powerUp = 4,
    adventure = 5,
    equipment = 6,
    mainPage = 7,
    shop = 8,
};

class Zan_RoleData : public Singleton<Zan_RoleData>, private MessageListener {
public:
    static constexpr size_t maxSettings = 9;

    Zan_RoleData();

    /// Tells of every change to the trainer, whichever message or call made it.
    StoreChanges& changes() { return changes_; }

    // Identity.

    uint32_t getUID() const { return role_.uid; }
    const std::string& getName() const { return role_.name; }
    void setName(std::string name) { change(role_.name, std::move(name)); }
    const std::string& getDescription() const { return role_.description; }
    uint8_t getSex() const { return role_.sex; }
    bool isMale() const { return role_.sex == Sex::male; }
    uint32_t getClan() const { return role_.clan; }
    uint8_t getTitle() const { return role_.title; }
    uint32_t getHead() const { return role_.head; }
    void setHead(uint32_t head) { change(role_.head, head); }

    // Level.

    uint16_t getLevel() const { return role_.level; }
    uint64_t getEXP() const { return role_.exp; }
    int64_t getExpByLevel(int level) const { return tables_.levels.expByLevel(level); }
    int getLevelByExp(uint64_t exp) const { return tables_.levels.levelByExp(exp); }
    int64_t getExpByExp(uint64_t exp) const { return tables_.levels.expByExp(exp); }
    const UnlockLevels& getUnlockLevels() const { return tables_.unlockLevels; }
    int16_t getWorldMaxLevel() const { return world_.maxLevel; }
    int16_t getWorldN() const { return world_.n; }
    int16_t getWorldDiff() const { return world_.diff; }

    // Currencies.

    int32_t getCoin() const { return role_.coin; }
    int32_t getReputation() const { return role_.reputation; }
    int32_t getGold() const { return role_.gold; }
    int32_t getGoldBoune() const { return role_.goldBonus; }
    /// What can be spent: bought and bonus diamonds together.
    int64_t getDiamonds() const { return role_.diamonds(); }
    int32_t getGoldUsed() const { return role_.goldUsed; }
    uint32_t getUnionCoin() const { return role_.unionCoin; }
    uint32_t getResolveCoin() const { return role_.resolveCoin; }
    void setResolveCoin(uint32_t balance) { change(role_.resolveCoin, balance); }
    uint32_t getHonor() const { return role_.honor; }
    uint32_t getPvpPoint() const { return role_.pvpPoint; }
    uint32_t getHomelandPoint() const { return role_.homelandPoint; }
    /// Counts bought diamonds alone, and answers 0 for honor and both kinds of points.
    int64_t getCurrency(Currency kind) const;

    // VIP and recharge.

    uint8_t getVipLevel() const { return role_.vipLevel; }
    const std::vector<Zan_VipConfig>& getVipConfigs() const { return tables_.vip.rows; }
    /// The recharge that is still missing for the next VIP level.
    int64_t getVipLevelUpPay() const { return tables_.vip.missingPay(role_.vipLevel, role_.goldPay); }
    int32_t getGoldPay() const { return role_.goldPay; }
    void setGoldPay(int32_t total) { change(role_.goldPay, total); }
    uint32_t getPayInfoId() const { return role_.payInfoId; }
    const PayTables& getPayTables() const { return payTables_; }
    uint32_t getCurPayID() const { return curPayId_; }
    void setCurPayID(uint32_t id) { curPayId_ = id; }

    // The daily counters: what is left, the cap, when the next comes, purchases today, what a purchase gives.

    uint16_t getEnergy() const { return role_.energy.left; }
    uint16_t getEnergyMax() const { return caps_.energyMax; }
    uint32_t getNextEnergyTime() const { return role_.energy.nextTime; }
    uint16_t getEnergyBuyTimes() const { return role_.energy.buyTimes; }
    uint16_t getEnergyRecoveryTimes() const { return tables_.vip.energyRecovery; }

    uint16_t getDiscoveryTimes() const { return role_.discovery.left; }
    uint8_t getDiscoveryTimesMax() const { return caps_.discoveryTimesMax; }
    uint32_t getNextDscvTime() const { return role_.discovery.nextTime; }
    uint16_t getDiscoveryBuyTimes() const { return role_.discovery.buyTimes; }
    uint16_t getDiscoveryRecoveryTimes() const { return tables_.vip.discoveryRecovery; }

    uint16_t getPVPTimes() const { return role_.pvp.left; }
    uint8_t getPVPTimesMax() const { return fightTriesCap; }
    uint32_t getNextPvpcvTime() const { return role_.pvp.nextTime; }
    uint16_t getPvpBuyTimes() const { return role_.pvp.buyTimes; }
    uint16_t getPvpRecoveryTimes() const { return tables_.vip.pvpRecovery; }

    uint16_t getPlunderTimes() const { return role_.plunder.left; }
    uint8_t getPlunderTimesMax() const { return fightTriesCap; }
    uint32_t getNextPlundercvTime() const { return role_.plunder.nextTime; }
    uint16_t getPlunderBuyTimes() const { return role_.plunder.buyTimes; }
    uint16_t getPlunderRecoveryTimes() const { return tables_.vip.plunderRecovery; }

    uint16_t getTeamPkTimes() const { return role_.teamPk.left; }
    uint16_t getTeamPkLimit() const { return teamPkTerms_.limit; }
    uint32_t getNextTeamPkTime() const { return role_.teamPk.nextTime; }
    uint16_t getTeamPkBuyTimes() const { return role_.teamPk.buyTimes; }
    uint8_t getTeamPkTimesOnce() const { return teamPkTerms_.timesOnce; }

    uint16_t getCoinBuyTimes() const { return role_.coinBuyTimes; }
    int32_t getCoinRecoveryimes() const { return tables_.vip.coinRecovery; }
    uint32_t getBuyConinValue() const { return coinTerms_.coins; }
    uint16_t getMutiBuyCoinTimes() const { return coinTerms_.multiBuyTimes; }
    /// What the last coin purchase gave.
    const std::vector<Vey_MultiBuyEnergy>& getMultiBuyCoinArray() const { return multiBuyCoins_; }

    int16_t getTalentstudyBuyTimes() const { return role_.talentStudyBuyTimes; }
    void setTalentstudyBuyTimes(int16_t times) { change(role_.talentStudyBuyTimes, times); }

    // What other features keep here.

    uint8_t getRandomPVPTime() const { return role_.randomPvpTimes; }
    uint8_t getSinglePVPTime() const { return role_.singlePvpTimes; }
    uint16_t getChallengeGodTimes() const { return role_.challengeGodTimes; }
    uint16_t getChallengePayTimes() const { return role_.challengePayTimes; }
    uint16_t getChallengeFreeTimes() const { return challengeFreeTimes_; }
    uint8_t getChallengeGerPos() const { return challengeGerPos_; }
    uint16_t getChallengeEachPayPrice() const { return challengePrice_; }
    uint8_t getEnCounterFreeNum() const { return role_.encounterFreeNum; }
    /// The hours between which the stone war is open.
    int8_t getPlunderStartHour() const { return plunderHours_.startHour; }
    int8_t getPlunderEndHour() const { return plunderHours_.endHour; }
    bool getPveHasFailed() const { return role_.pveHasFailed; }
    void setPveHasFailed(bool failed) { role_.pveHasFailed = failed; }
    kSceneTipLayerType getWillShowLayer() const { return willShowLayer_; }
    void setWillShowLayer(kSceneTipLayerType layer) { willShowLayer_ = layer; }
    bool getIsGroupLayerCreate() const { return groupLayerCreated_; }
    void setIsGroupLayerCreate(bool created) { groupLayerCreated_ = created; }

    // Settings, invitations and sharing.

    /// The rows of the settings window, in their order.
    const std::vector<uint8_t>& getSettings() const { return settings_; }
    bool getIsUnderExamin() const { return underExamination_; }
    bool getisPvpPushopen() const { return role_.pvpPush.yes(); }
    bool getisPushNightMute() const { return role_.nightMute.yes(); }
    bool getisBindWeibo() const { return invitation_.weiboBound.yes(); }
    bool getisInputInviteCode() const { return invitation_.codeEntered.yes(); }
    void setisInputInviteCode(bool entered) { invitation_.codeEntered = {entered}; }
    /// A single blank once the server has said that there is none.
    const std::string& getInviterName() const { return invitation_.inviterName; }
    void setInviterName(std::string name) { invitation_.inviterName = std::move(name); }
    uint16_t getInvireNum() const { return invitation_.invitedNum; }
    void setInvireNum(uint16_t invited) { invitation_.invitedNum = invited; }
    uint16_t getGetFirstPayRewardNum() const { return invitation_.firstPayRewardNum; }
    uint8_t getWeiboCount() const { return role_.weiboCount; }
    uint32_t getLastWeiXinShareSec() const { return role_.lastWeiXinShareSec; }
    void setLastWeiXinShareSec(uint32_t time) { change(role_.lastWeiXinShareSec, time); }

    // Requests.

    void cs_role_info() { send(RoleInfo{}); }
    void cs_role_setting() { send(RoleSetting{}); }
    void cs_role_buy_coin_value() { send(RoleBuyCoinValue{}); }
    void cs_is_under_examin() { send(IsUnderExamin{}); }
    void cs_role_push_setting(PushSwitch kind, bool on) { send(RolePushSetting{kind, on}); }
    void cs_role_change_location(std::string city) { send(RoleChangeLocation{std::move(city)}); }
    void cs_role_teampktimes_info() { send(RoleTeamPkTimesInfo{}); }
    void cs_role_token(std::string token) { send(RoleToken{std::move(token)}); }
    void cs_battle_world() { send(BattleWorld{}); }
    void cs_invite_info() { send(InviteInfo{}); }
    void cs_plunder_protecttime() { send(PlunderProtectTime{}); }

    // Purchases. Prices are in diamonds.

    /// Today's limit; -1 for a kind that has none.
    int getNowBuyLimit(kBuyTimesType kind) const { return tables_.vip.buyLimit(role_.vipLevel, kind); }
    /// The price of the next purchase. For coins, a positive count stands for the purchases made today.
    int getNeedGoldByTime(kBuyTimesType kind, int count = 0) const;
    int getNeedGold() const { return getNeedGoldByTime(kBuyTimesType::energy); }
    int getTeamPkTimesCost() const;
    /// The price of the next exploration position; -1 when there is none.
    int getExplorFreeNeedMonney() const { return tables_.explorePrice(role_.encounterFreeNum); }

    /// Lists the player's energy items over the current window; false when there are none.
    static bool offerEnergyItems();
    /// Offers energy items or a purchase, or says why there is neither.
    void buyEenergy();
    // Each of these buys, unless diamonds or today's purchases have run out: then it offers a recharge.
    void goBuyEnergy();
    void goBuyDiscoveryTimes();
    void goBuyPvpTimes();
    void goBuyPlunderTimes();
    /// Buys as many of the wanted as are left today, and disables the sender if there is one.
    void goBuyCoin(Button* sender, int wanted);
    /// Opens the shop at its recharge page.
    static void goCharge();
    /// A box with the buttons "充值", which does that, and "取消".
    static void offerRecharge(std::string title, std::string text = "您的钻石不足，是否要立即进行充值？");

    // Receipts that a store's client verifies through the server. Android's stores credit the server
    // themselves, so nothing sends these today.
    void cs_role_pay_ios(std::string receipt, std::string extra);
    void cs_role_pay_91(std::string receipt, uint32_t number, std::string extra);

    // What other stores' servers answer. No reply is bound to them.
    void sc_role_pay_91(const Partial<RolePay91Result>& reply);
    void sc_role_pay_uc(const Partial<RolePayCredited>& reply) { onStorePaid(reply); }
    void sc_role_pay_wdj(const Partial<RolePayCredited>& reply) { onStorePaid(reply); }
    void sc_role_pay_360(const Partial<RolePayCredited>& reply) { onStorePaid(reply); }
    void sc_role_pay_mi(const Partial<RolePayCredited>& reply) { onStorePaid(reply); }
    void sc_role_pay_az(const Partial<RolePayCredited>& reply) { onStorePaid(reply); }
    void sc_role_pay_dk(const Partial<RolePayCredited>& reply) { onStorePaid(reply); }
    void sc_role_pay_dl(const Partial<RolePayCredited>& reply) { onStorePaid(reply); }

    void cs_role_buy_energy(kBuyTimesType kind);
    void cs_role_multi_buy_energy(kBuyTimesType kind, uint16_t count);
    /// False, after offering a recharge, when the diamonds do not suffice.
    bool cs_explore_free();

private:
    static constexpr uint8_t fightTriesCap = 15;
    struct RefillTexts;

    template <class Field>
    void change(Field& field, Field value) {
        if (field == value) return;
        field = std::move(value);
        changes_.changed();
    }

    /// Keeps a field equal to what a message says.
    template <class Message, class Field>
    void follow(Field& field);
    void listenToUpdates();

    void sc_role_info(const Partial<RoleInfoReply>& reply);
    void sc_role_update_level(const RoleUpdateLevel& update);
    void sc_role_update_resolvecoin(const RoleUpdateResolveCoin& update);
    void sc_role_update_challengegodtimes(const RoleUpdateChallengeGodTimes& update);
    void sc_role_setting(const RoleSettingReply& reply);
    void sc_role_push_setting(const RolePushSettingResult& reply);
    void sc_invite_info(const Partial<InviteInfoReply>& reply);
    void sc_role_buy_energy(const RoleBuyEnergyResult& reply);
    void sc_role_multi_buy_energy(const RoleMultiBuyEnergyResult& reply);
    void sc_explore_free(const ExploreFreeResult& reply);
    void listenToPayments();
    void sc_role_pay_ZZ(const Partial<RolePayCredited>& reply);
    void sc_role_pay_ios(const Partial<RolePayIosResult>& reply);
    /// What every store's credited payment does, but for the end of the purchase.
    void onStorePaid(const Partial<RolePayCredited>& reply);
    void showPaid(uint32_t goldPay, uint8_t firstPay);

    void buyRefill(kBuyTimesType kind, const RefillTexts& texts);
    void explainLimit(kBuyTimesType kind) const;

    const RoleTables tables_ = RoleTables::load();
    const PayTables payTables_;
    RoleRecord role_;
    RoleBaseConfig caps_;
    RoleBuyCoinValueReply coinTerms_;
    RoleTeamPkTimesInfoReply teamPkTerms_;
    BattleWorldReply world_;
    PlunderProtectTimeReply plunderHours_;
    InviteInfoReply invitation_;
    std::vector<uint8_t> settings_;
    std::vector<Vey_MultiBuyEnergy> multiBuyCoins_;
    uint32_t curPayId_ = 0;
    uint16_t challengeFreeTimes_ = 0;
    uint16_t challengePrice_ = 0;
    uint8_t challengeGerPos_ = 0;
    kSceneTipLayerType willShowLayer_ = kSceneTipLayerType::none;
    bool underExamination_ = false;
    bool groupLayerCreated_ = false;
    StoreChanges changes_;
};
