/*
 * Keeps the player's role record and carries out what changes it: currencies, tries that come back
 * with time, experience, VIP levels and mixed rewards. take, spend and gain all go through change,
 * which stops at the field's limits and pushes the new amount for the currencies the client is
 * told of. Tries are spent and gained through gainTries, which also starts the wait for the next
 * one; at login greet settles the waits that ended meanwhile and sets the timers again. The grant
 * overloads break a reward down until each part reaches the purse, the experience, the monsters or
 * the bag. trainer gives direct access to the record, and a write through it pushes nothing by
 * itself.
 */
#include "sandbox/player/Trainer.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/TrainerMessages.h"
#include "sandbox/events/Activities.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/growth/Specialization.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/pvp/WorldKing.h"

namespace sandbox {
namespace {

/// A role id carries its server in its millions, one more than the number the windows show: the veteran's
/// role on server 5 is 6000001.
constexpr uint32_t roleIdUnit = 1'000'000;
// The part of the role id below the millions: a newcomer on server 5 is 1,000,000 + 2 + 5,000,000
// = 6000002.
constexpr uint32_t veteranSerial = 1, newcomerSerial = 2;
// The limits for recovery, which greet also sends to the client, so both sides work with the same
// numbers.
constexpr RoleBaseConfig caps{.energyMax = 120, .discoveryTimesMax = 20};
// One try returns per wait: empty energy takes 120 * 360 seconds, or 12 hours, to fill up.
constexpr uint32_t recoverySeconds = 360;
/// Music, screen lock, invitations, gift codes, registration, logout.
const std::vector<uint8_t> settingRows{6, 7, 2, 3, 8, 9};

// A counter that refills with time. The cap is where recovery stops and not a ceiling, as
// gainTries may go beyond it.
struct CounterKind {
    kBuyTimesType kind;
    MessageId pushId;
    uint16_t cap;
};

// The timers hold references to these entries, so the table must live as long as the program.
// gainTries ignores a kind that is not listed here.
constexpr CounterKind counterKinds[] = {
    {kBuyTimesType::energy, RoleUpdateEnergy::id, caps.energyMax},
    {kBuyTimesType::discovery, RoleUpdateDiscoveryTimes::id, caps.discoveryTimesMax},
    {kBuyTimesType::pvp, RoleUpdatePvpTimes::id, 15},
    {kBuyTimesType::plunder, RoleUpdatePlunderTimes::id, 15},
    {kBuyTimesType::teamPk, RoleUpdateTeamPkTimes::id, teamPkTriesCap},
};

RoleRecord newcomerRecord() {
    RoleRecord role{.uid = roleIdUnit + newcomerSerial,
                    .name = "小芽",
                    .sex = Sex::female,
                    .level = 1,
                    .coin = 2000,
                    .goldBonus = 30};
    // Every counter starts full, so no wait runs until something is spent. The table's kinds must
    // all have a counter in the record, as the pointer is used unchecked.
    for (const CounterKind& counter : counterKinds) role.counter(counter.kind)->left = counter.cap;
    role.encounterFreeNum = 1;
    role.worldKingLeftTimes = 10;
    role.pvpPush = {true};
    return role;
}

RoleRecord veteranRecord() {
    // Starts from the newcomer's record, so whatever is not set below is the same for both.
    RoleRecord role = newcomerRecord();
    role.uid = roleIdUnit + veteranSerial;
    role.name = "云雀";
    role.sex = Sex::male;
    role.description = "风往哪里吹，就往哪里飞。";
    role.level = 80;
    const RoleLevels& levels = roleTables().levels;
    // Halfway through level 80: if level 79 ended at 1,000 and level 80 at 2,000, this would be
    // 1,500. The total has to fit the level, because gainExperience works the level out from it.
    role.exp = static_cast<uint64_t>(levels.expByLevel(role.level - 1) + levels.expByLevel(role.level)) / 2;
    role.title = 6;
    role.vipLevel = 8;
    role.goldPay = 24'000;
    role.coin = 88'000'000;
    role.reputation = 600'000;
    role.gold = 50'000;
    role.goldBonus = 2'000;
    role.goldUsed = 36'000;
    role.unionCoin = 30'000;
    role.resolveCoin = 12'000;
    role.honor = 25'000;
    role.pvpPoint = 18'000;
    role.homelandPoint = 9'000;
    // Below the cap of 120, so the first login starts a wait for the next point.
    role.energy.left = 96;
    role.encounterFreeNum = 5;
    role.pveHasFailed = true;
    return role;
}

struct TrainerState {
    static constexpr auto name = "trainer";
    RoleRecord role;

    void start(Player& player) {
        role = player.isVeteran() ? veteranRecord() : newcomerRecord();
        // The records hold the id without its server, which is added once here, when the state
        // starts.
        role.uid += static_cast<uint32_t>(serverOfAccount(player)) * roleIdUnit;
    }
    void fields(auto& io) { io(role); }
};

/// Stops at the limits of the field.
template <class Field>
Field add(Field& field, int64_t amount) {
    // A 16-bit field holding 3 ends at 0 when 5 are taken, and does not wrap. The new value is
    // returned so that callers can push it in the same expression.
    return field =
               static_cast<Field>(std::clamp<int64_t>(field + amount, 0, std::numeric_limits<Field>::max()));
}

/// Gifts go to the bonus diamonds, which are also the first to be spent.
void changeDiamonds(Player& player, int64_t amount) {
    RoleRecord& role = trainer(player);
    if (amount < 0) add(role.goldUsed, -amount);
    // Worked out before the bonus changes. With 2,000 bonus and 50,000 paid diamonds, taking 2,500
    // gives a shortfall of -500: the bonus stops at 0 and the paid ones go to 49,500.
    const int64_t shortfall = std::min<int64_t>(role.goldBonus + amount, 0);
    player.push(RoleUpdateGoldBonus{add(role.goldBonus, amount)});
    if (shortfall < 0) player.push(RoleUpdateGold{add(role.gold, shortfall)});
}

// Checks no balance: taking too much would quietly stop at 0, which is why take compares first.
void change(Player& player, Currency currency, int64_t amount) {
    if (amount == 0) return;
    RoleRecord& role = trainer(player);
    switch (currency) {
        case Currency::diamonds: return changeDiamonds(player, amount);
        case Currency::coins: return player.push(RoleUpdateCoin{add(role.coin, amount)});
        case Currency::reputation: return player.push(RoleUpdateReputation{add(role.reputation, amount)});
        case Currency::unionCoins: return player.push(RoleUpdateUnionCoin{add(role.unionCoin, amount)});
        case Currency::resolveCoins: return player.push(RoleUpdateResolveCoin{add(role.resolveCoin, amount)});
        case Currency::honor: return player.push(RoleUpdateHonor{add(role.honor, amount)});
        case Currency::pvpPoints: return player.push(RoleUpdatePvpPoint{add(role.pvpPoint, amount)});
        // A running count and not a purse, so it is changed without a push.
        case Currency::diamondsSpent: add(role.goldUsed, amount); return;
        default: return;
    }
}

// Declared ahead because the two functions need each other: the timer set in awaitRecovery calls
// recover, whose gainTries comes back to awaitRecovery.
void recover(Player& player, const CounterKind& kind);

/// Starts the wait for the next try if the counter is not full, and none is running.
void awaitRecovery(Player& player, const CounterKind& kind) {
    DailyCounter& counter = *trainer(player).counter(kind.kind);
    // A full counter drops its wait. The timer already set still fires, but recover then finds a
    // time of 0 and does nothing.
    if (counter.left >= kind.cap) {
        counter.nextTime = 0;
    } else if (counter.nextTime == 0) {
        // A time other than 0 marks a running wait, so spending several tries in a row sets one
        // timer only.
        counter.nextTime = player.now() + recoverySeconds;
        player.after(recoverySeconds, [&kind](Player& later) { recover(later, kind); });
    }
}

void recover(Player& player, const CounterKind& kind) {
    DailyCounter& counter = *trainer(player).counter(kind.kind);
    // Turns away timers whose wait is over. Say a wait runs until 1360, the counter is filled at
    // 1100 and spent from again at 1200: the new wait ends at 1560, and the old timer at 1360 must
    // not give a try.
    if (counter.nextTime == 0 || player.now() < counter.nextTime) return;
    // Cleared first, or awaitRecovery, called from gainTries, would take the old wait for a
    // running one and set no timer.
    counter.nextTime = 0;
    gainTries(player, kind.kind, 1);
}

/// At each login: the points that fell due while the player was away, and the wait for the next one, which
/// keeps the time already waited.
void resumeRecovery(Player& player, const CounterKind& kind) {
    DailyCounter& counter = *trainer(player).counter(kind.kind);
    if (counter.nextTime != 0 && counter.nextTime <= player.now()) {
        // The point whose time has come, and one more for each full wait since: with nextTime 1000
        // and the clock at 1800, that is 1 + 800 / 360 = 3.
        const uint32_t due = 1 + (player.now() - counter.nextTime) / recoverySeconds;
        // The minimum keeps this at 0 for a counter above its cap.
        const uint32_t missing = kind.cap - std::min(counter.left, kind.cap);
        const uint32_t points = std::min(due, missing);
        // Moves on by whole waits, so part of a wait is not lost: 3 points from 1000 lead to 2080,
        // which is 280 seconds after 1800. If the points fill the counter, no wait is left.
        counter.nextTime = points < missing ? counter.nextTime + points * recoverySeconds : 0;
        add(counter.left, points);
    }
    // A time beyond one wait was set by another clock.
    if (counter.left >= kind.cap || counter.nextTime > player.now() + recoverySeconds) counter.nextTime = 0;
    // Covers a full counter too, for which awaitRecovery sets no timer.
    if (counter.nextTime == 0) return awaitRecovery(player, kind);
    // The time lies ahead by now, as overdue ones were moved past the clock above, so the
    // difference cannot wrap.
    player.after(static_cast<float>(counter.nextTime - player.now()),
                 [&kind](Player& later) { recover(later, kind); });
}

void greet(Player& player) {
    for (const CounterKind& kind : counterKinds) resumeRecovery(player, kind);
    player.push(caps);
}

/// To one point of experience before the level's end.
void almostPass(Player& player, int level) {
    const auto almost = static_cast<uint64_t>(roleTables().levels.expByLevel(level)) - 1;
    // The minimum turns a total that is already past this point into a gain of 0, where the
    // unsigned difference would wrap. With the level's end at 1,000 and 400 held, 599 are gained.
    gainExperience(player, almost - std::min(almost, trainer(player).exp));
}

void gainLevel(Player& player) {
    const RoleRecord& role = trainer(player);
    const auto levelEnd = static_cast<uint64_t>(roleTables().levels.expByLevel(role.level));
    // Gives just what is missing up to the level's end and leaves the level itself to
    // gainExperience.
    gainExperience(player, levelEnd - std::min(levelEnd, role.exp));
}

RolePushSettingResult setPush(Player& player, const RolePushSetting& request) {
    RoleRecord& role = trainer(player);
    (request.kind == PushSwitch::pvpPush ? role.pvpPush : role.nightMute) = {request.value == 1};
    // The request goes back with the result. Any kind but pvpPush has set the night mute above,
    // and any value but 1 has switched off.
    return {1, request};
}

}  // namespace

RoleRecord& trainer(Player& player) {
    return player.state<TrainerState>().role;
}

// A copy for the client. The World King counts are kept outside the record, so the two fields are
// filled in here and what trainer holds in them is not sent.
RoleRecord roleRecordOf(Player& player) {
    RoleRecord record = trainer(player);
    std::tie(record.worldKingLeftTimes, record.worldKingRestoreTimes) = worldKingTimes(player);
    return record;
}

const RoleTables& roleTables() {
    static const RoleTables tables = RoleTables::load();
    return tables;
}

int64_t balance(Player& player, Currency currency) {
    const RoleRecord& role = trainer(player);
    // Diamonds lie in two fields, the bonus and the paid ones, and so have an accessor of their
    // own.
    return currency == Currency::diamonds ? role.diamonds() : role.amountOf(currency);
}

bool take(Player& player, Currency currency, int64_t amount) {
    // A negative amount is refused, as it would turn into a gain. An amount of 0 succeeds and
    // changes nothing.
    if (amount < 0 || balance(player, currency) < amount) return false;
    change(player, currency, -amount);
    return true;
}

// Unlike take, this counts towards the activities and the gift money, and only once the payment
// has gone through.
bool spend(Player& player, Currency currency, int64_t amount) {
    if (!take(player, currency, amount)) return false;
    if (currency == Currency::diamonds) countSpendingForActivities(player, amount);
    countSpendingForGiftMoney(player, currency, amount);
    return true;
}

void gain(Player& player, Currency currency, int64_t amount) {
    change(player, currency, amount);
    if (currency == Currency::coins && amount > 0) {
        // The task's count has 32 bits, so a larger gain is counted as the largest such number and
        // does not wrap; the purse has received the amount before this.
        countForTasks(player, TaskCount::coinsGained,
                      static_cast<uint32_t>(std::min<int64_t>(amount, UINT32_MAX)));
    }
}

bool addHomelandPoints(Player& player, int64_t amount) {
    uint32_t& points = trainer(player).homelandPoint;
    // The sum is made in 64 bits, so it can really fall below zero: 9,000 points less 9,500 are
    // refused, and nothing changes.
    if (points + amount < 0) return false;
    player.push(RoleUpdateHomeland{add(points, amount)});
    return true;
}

void recharge(Player& player, int32_t diamonds) {
    RoleRecord& role = trainer(player);
    // The total ever paid, which decides the VIP level; the diamonds themselves go to the paid
    // purse and not to the bonus.
    add(role.goldPay, diamonds);
    player.push(RoleUpdateGold{add(role.gold, diamonds)});
    const uint8_t before = role.vipLevel;
    // One payment may be enough for several levels, so the check repeats until pay is missing or
    // the top is reached. The client hears only of the final level.
    while (role.vipLevel < VipTable::topLevel &&
           roleTables().vip.missingPay(role.vipLevel, role.goldPay) <= 0) {
        ++role.vipLevel;
    }
    if (role.vipLevel != before) player.push(RoleUpdateVipLevel{role.vipLevel});
    countRechargeForActivities(player, diamonds);
}

bool spendTries(Player& player, kBuyTimesType kind, int count) {
    const DailyCounter* counter = trainer(player).counter(kind);
    if (!counter || counter->left < count) return false;
    // Goes through gainTries with the sign turned, so that spending also starts the wait and
    // pushes the counter.
    gainTries(player, kind, -count);
    return true;
}

int triesUsed(Player& player, kBuyTimesType kind) {
    const CounterKind* described = findBy(counterKinds, &CounterKind::kind, kind);
    const DailyCounter* counter = trainer(player).counter(kind);
    // A counter above its cap counts as nothing used: with a cap of 120, 130 left gives 0 and 96
    // left gives 24. Kinds without a cap or a counter give 0 as well.
    return described && counter ? std::max(0, described->cap - counter->left) : 0;
}

void gainTries(Player& player, kBuyTimesType kind, int count) {
    const CounterKind* described = findBy(counterKinds, &CounterKind::kind, kind);
    if (!described) return;
    DailyCounter& counter = *trainer(player).counter(kind);
    add(counter.left, count);
    // Must come before the push, which carries the time of the next try.
    awaitRecovery(player, *described);
    // Every kind is sent in the shape of RoleUpdateEnergy, and the message id tells which counter
    // it is.
    player.push(described->pushId, RoleUpdateEnergy{counter.left, counter.nextTime});
}

bool triesAreFull(Player& player, kBuyTimesType kind) {
    const CounterKind* described = findBy(counterKinds, &CounterKind::kind, kind);
    const DailyCounter* counter = trainer(player).counter(kind);
    return described && counter && counter->left >= described->cap;
}

void gainExperience(Player& player, uint64_t exp) {
    RoleRecord& role = trainer(player);
    // The total over all levels, which does not start again at a level-up; the level is read from
    // it.
    role.exp += exp;
    player.push(RoleUpdateExp{role.exp});
    if (const int level = roleTables().levels.levelByExp(role.exp); level > role.level) {
        // Each level gained brings its energy, which the level-up box shows against the energy before.
        int energy = 0;
        // Starts from the old level, so the record's level may change only after this loop. Going
        // from 10 to 12 adds the energy of 11 and of 12.
        for (int gained = role.level + 1; gained <= level; ++gained)
            energy += roleTables().levels.energyByLevel(gained);
        if (energy > 0) gainTries(player, kBuyTimesType::energy, energy);
        role.level = static_cast<uint16_t>(level);
        player.push(RoleUpdateLevel{role.level});
        reachForTasks(player, TaskCount::trainerLevel, role.level);
        // The specialization's share grows with the level.
        if (learnedSpecialization(player) != Specialization::none) restateLineUp(player, true);
    }
}

void grant(Player& player, const RewardTempleteValue& reward) {
    // Monsters are dealt with first, because their valueID names a kind of monster and must not be
    // compared with the item ids below.
    if (reward.type == RewardKind::monster) {
        giveMonster(player, reward.valueID, 0, 1, static_cast<int>(reward.number));
        return;
    }
    // Currencies and experience come under item ids. Those listed go to the record or the line-up,
    // and any other id goes to the bag.
    switch (reward.valueID) {
        case CurrencyItem::coins: return gain(player, Currency::coins, reward.number);
        case CurrencyItem::diamonds: return gain(player, Currency::diamonds, reward.number);
        case CurrencyItem::reputation: return gain(player, Currency::reputation, reward.number);
        case ItemId::resolveCoin: return gain(player, Currency::resolveCoins, reward.number);
        case ItemId::unionCoin: return gain(player, Currency::unionCoins, reward.number);
        case CurrencyItem::roleExp: return gainExperience(player, reward.number);
        case CurrencyItem::gerExp: payLineUp(player, reward.number); return;
        default: giveItem(player, reward.valueID, reward.number);
    }
}

void grant(Player& player, const RewardValues& rewards) {
    for (const RewardTempleteValue& reward : rewards) grant(player, reward);
}

void grant(Player& player, const Zan_RewardData& reward) {
    Zan_RewardData amounts = reward;
    // Items and monsters are handed out one by one below; left in the copy, they could be granted
    // a second time by the conversion.
    amounts.items.clear();
    amounts.gers.clear();
    grant(player, amounts.convert2TemplateValueArray());
    for (const p_item_view_& item : reward.items) {
        // A RewardTempleteValue has no place for level or rank, so items with either go straight
        // to the bag. Plain ones take the way through grant, where an id that stands for a
        // currency reaches the purse.
        if (item.level > 1 || item.rank > 0) {
            giveItem(player, item.typeID, item.count, item.level, item.rank);
        } else {
            grant(player, RewardTempleteValue{RewardKind::item, item.typeID, item.count});
        }
    }
    for (const p_ger_view_& ger : reward.gers) giveMonster(player, ger.typeID, ger.rank, ger.level);
}

void grant(Player& player, const Vey_RewardView& reward) {
    grant(player, reward.values());
}

BattleWorldReply worldLevel() {
    return {.maxLevel = 96, .n = 10, .diff = 5};
}

void serveTrainer(Server& server) {
    server.onLogin(greet);
    server.answer([](Player& player, const RoleInfo&) { return RoleInfoReply{roleRecordOf(player)}; });
    server.answer([](Player&, const RoleSetting&) { return RoleSettingReply{settingRows}; });
    server.answer([](Player&, const IsUnderExamin&) { return IsUnderExaminReply{false}; });
    server.answer([](Player&, const BattleWorld&) { return worldLevel(); });
    server.answer([](Player&, const PlunderProtectTime&) { return PlunderProtectTimeReply{0, 24}; });
    server.answer(setPush);
    server.answer([](Player&, const RoleToken&) { return RoleTokenReply{}; });
    server.answer([](Player&, const RoleChangeLocation&) {});

    server.offerPush("level-up", gainLevel);
    server.offerPush("almost-level-up", [](Player& player) { almostPass(player, trainer(player).level); });
    // To one point before the end of level 14, whatever the present level; a player already past
    // that gains nothing.
    server.offerPush("almost-level-15", [](Player& player) { almostPass(player, 14); });
    server.offerPush("vip-up", [](Player& player) {
        const RoleRecord& role = trainer(player);
        // Pays exactly what the next VIP level lacks, so the level rises in recharge as it would
        // for a payment.
        recharge(player, static_cast<int32_t>(roleTables().vip.missingPay(role.vipLevel, role.goldPay)));
    });
    server.offerPush("title-up",
                     [](Player& player) { player.push(RoleUpdateTitle{++trainer(player).title}); });
    for (const auto& [name, currency] : {std::pair{"no-diamonds", Currency::diamonds},
                                         {"no-coins", Currency::coins},
                                         {"no-reputation", Currency::reputation}}) {
        // Empties the purse through spend, so the activities and the gift money count it as
        // spending.
        server.offerPush(name,
                         [currency](Player& player) { spend(player, currency, balance(player, currency)); });
    }
    for (const auto& [name, kind] : {std::pair{"no-energy", kBuyTimesType::energy},
                                     {"no-explorations", kBuyTimesType::discovery},
                                     {"no-arena-tries", kBuyTimesType::pvp},
                                     {"no-plunder-tries", kBuyTimesType::plunder},
                                     {"no-3v3-tries", kBuyTimesType::teamPk}}) {
        // Uses up what is left through spendTries, which also starts the recovery as spending in
        // play would.
        server.offerPush(
            name, [kind](Player& player) { spendTries(player, kind, trainer(player).counter(kind)->left); });
    }
}

}  // namespace sandbox
