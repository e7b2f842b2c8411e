/*
 * Keeps the trainer's record in step with the server. Most messages just overwrite a field, and
 * follow() binds those in one line through the store() overloads; the sc_ methods handle replies
 * that need checks, several fields or a further action. The constructor makes all the bindings,
 * and a hook after the replies announces the change, so the handlers here do not announce it
 * themselves. Setters outside a reply go through change() where the windows must hear of it.
 */
#include "Game/player/data/Zan_RoleData.h"

#include "Common/bridge/Zan_SDKManager.h"
#include "Game/player/FeatureHooks.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/ItemNews.h"
#include "Game/player/data/RoleNews.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/ui/data/Zan_TutorialManager.h"

namespace {

// Value is deduced from the message and from the field, so following a field of a different type
// does not compile.
template <MessageId Id, class Value>
void store(const ValueMessage<Id, Value>& update, Value& field) {
    field = update.value;
}

// Purchases made today are not part of this message, so the counter's buyTimes keeps its value.
template <MessageId Id>
void store(const RoleCounterUpdate<Id>& update, DailyCounter& counter) {
    counter.left = update.left;
    counter.nextTime = update.nextTime;
}

template <class Reply>
void store(const Reply& reply, Reply& kept) {
    kept = reply;
}

}  // namespace

// The handler holds a reference to the field, which therefore must live as long as the binding;
// the fields passed here are members of this object.
template <class Message, class Field>
void Zan_RoleData::follow(Field& field) {
    listen<Message>([&field](const Message& message) { store(message, field); });
}

Zan_RoleData::Zan_RoleData() : payTables_(PayTables::load(Zan_SDKManager::getInstance()->getSrcType())) {
    afterEachReply([this] { changes_.changed(); });
    listenToUpdates();
    listen(&Zan_RoleData::sc_role_info);
    listen(&Zan_RoleData::sc_role_setting);
    listen(&Zan_RoleData::sc_role_push_setting);
    listen(&Zan_RoleData::sc_invite_info);
    listen(&Zan_RoleData::sc_role_buy_energy);
    listen(&Zan_RoleData::sc_role_multi_buy_energy);
    listen(&Zan_RoleData::sc_explore_free);
    follow<RoleBaseConfig>(caps_);
    follow<RoleBuyCoinValueReply>(coinTerms_);
    follow<RoleTeamPkTimesInfoReply>(teamPkTerms_);
    follow<IsUnderExaminReply>(underExamination_);
    follow<BattleWorldReply>(world_);
    follow<PlunderProtectTimeReply>(plunderHours_);

    onArrival({RoleTokenReply::id}, [] {});
    listenToPayments();
    for (const auto [id, react] : playerData::featureReplies()) onArrival({id}, react);
}

void Zan_RoleData::listenToUpdates() {
    follow<RoleUpdateExp>(role_.exp);
    follow<RoleUpdateTitle>(role_.title);
    follow<RoleUpdateVipLevel>(role_.vipLevel);
    follow<RoleUpdatePayInfo>(role_.payInfoId);
    follow<RoleUpdateCoin>(role_.coin);
    follow<RoleUpdateReputation>(role_.reputation);
    follow<RoleUpdateGold>(role_.gold);
    follow<RoleUpdateGoldBonus>(role_.goldBonus);
    follow<RoleUpdateUnionCoin>(role_.unionCoin);
    follow<RoleUpdateHonor>(role_.honor);
    follow<RoleUpdatePvpPoint>(role_.pvpPoint);
    follow<RoleUpdateHomeland>(role_.homelandPoint);
    follow<RoleUpdateEnergy>(role_.energy);
    follow<RoleUpdateDiscoveryTimes>(role_.discovery);
    follow<RoleUpdatePvpTimes>(role_.pvp);
    follow<RoleUpdatePlunderTimes>(role_.plunder);
    follow<RoleUpdateTeamPkTimes>(role_.teamPk);
    follow<RoleUpdateRandomPvpTimes>(role_.randomPvpTimes);
    follow<RoleUpdateSinglePvpTimes>(role_.singlePvpTimes);
    follow<RoleUpdateEncounterFreeNum>(role_.encounterFreeNum);
    follow<RoleUpdateWeiboCount>(role_.weiboCount);
    // These three do more than copy one value, so they have handlers of their own.
    listen(&Zan_RoleData::sc_role_update_level);
    listen(&Zan_RoleData::sc_role_update_resolvecoin);
    listen(&Zan_RoleData::sc_role_update_challengegodtimes);
}

int64_t Zan_RoleData::getCurrency(Currency kind) const {
    return kind == Currency::honor || kind == Currency::pvpPoints ? 0 : role_.amountOf(kind);
}

// The record is read in three stages, identity, required fields and trailing fields, and how far
// the bytes reach decides which follow-up steps run.
void Zan_RoleData::sc_role_info(const Partial<RoleInfoReply>& reply) {
    // Read over the record, so that a short one leaves the rest as it was.
    SerBuffer bytes = reply.bytes;
    WireReader reader(bytes);
    role_.identityFields(reader);
    // Needs the identity alone, so it runs even when the record breaks off later.
    if (reader.complete()) checkIsNewUser(role_.uid);
    role_.requiredFields(reader);
    if (reader.complete()) {
        // The trailing fields may be absent. Cleared first, these two then read 0 instead of
        // keeping the counts of an earlier reply.
        role_.worldKingLeftTimes = 0;
        role_.worldKingRestoreTimes = 0;
        role_.trailingFields(reader);
        // Before the entrances are made, the battlefield's own info reply brings the same counts.
        if (Vey_FunctionManager::isAlive())
            playerData::onWorldKingTimes(role_.worldKingLeftTimes, role_.worldKingRestoreTimes);
        roleInfoRead(role_.level);
    } else {
        logInfo("接收训练师信息错误");
    }
    // Done after a short record too, so the listeners and the request for the team fight's limit
    // do not depend on a complete one.
    playerData::prepareListeners();
    cs_role_teampktimes_info();
}

// The level is stored first, so that code reading it during the calls below gets the new one. The
// answer to the request refreshes coinTerms_.
void Zan_RoleData::sc_role_update_level(const RoleUpdateLevel& update) {
    role_.level = update.value;
    cs_role_buy_coin_value();
    Zan_SDKManager::getInstance()->updateLevel();
}

void Zan_RoleData::sc_role_update_resolvecoin(const RoleUpdateResolveCoin& update) {
    role_.resolveCoin = update.value;
    // setResolveCoin() changes the balance without this call; it is made when the server reports
    // one.
    resolveCoinsChanged(update.value);
}

void Zan_RoleData::sc_role_update_challengegodtimes(const RoleUpdateChallengeGodTimes& update) {
    // The message counts free and paid tries apart, while the record keeps their sum: 2 free and 3
    // paid give 5.
    role_.challengeGodTimes = static_cast<uint16_t>(update.freeTimes + update.payTimes);
    role_.challengePayTimes = update.payTimes;
    challengeFreeTimes_ = update.freeTimes;
    // A position or price that the message leaves out keeps its last value.
    if (update.gerPos) challengeGerPos_ = *update.gerPos;
    if (update.price) challengePrice_ = *update.price;
}

void Zan_RoleData::sc_role_setting(const RoleSettingReply& reply) {
    settings_ = reply.value;
    // Rows beyond the ninth are cut off; a shorter list keeps its length.
    settings_.resize(std::min(settings_.size(), maxSettings));
}

// The switches change here, on the server's answer, and not when the request is sent. A value
// other than 1 means off, and an unknown kind changes neither.
void Zan_RoleData::sc_role_push_setting(const RolePushSettingResult& reply) {
    const OneIsYes state{reply.setting.value == 1};
    if (reply.setting.kind == PushSwitch::pvpPush) role_.pvpPush = state;
    if (reply.setting.kind == PushSwitch::nightMute) role_.nightMute = state;
}

void Zan_RoleData::sc_invite_info(const Partial<InviteInfoReply>& reply) {
    SerBuffer bytes = reply.bytes;
    // Reads over the stored invitation, like the trainer's record above.
    readFields(bytes, invitation_);
    if (reply.inviterName.empty()) invitation_.inviterName = " ";
}

int levelForTutorial() {
    return Zan_RoleData::getInstance()->getLevel();
}
