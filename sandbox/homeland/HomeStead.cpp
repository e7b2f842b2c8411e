/*
 * Answers a player's homestead requests (sowing, harvesting, composing, visiting friends' fields)
 * from state held with that player, and registers a few pushes that play the part of friends.
 * Handlers reach that state through steadOf, which first refills the daily counts, and a friend's
 * field through friendStead, which invents it on the first visit and keeps it afterwards. A
 * handler makes its checks before it changes anything, and a failed check pushes an error and
 * yields no reply. A crop carries its end time from sowing; once that time is reached, endSecond
 * is set to zero, and a seed with a zero end is a ripe crop. The friend list holds its own copy of
 * some field data, so mating and energy write to both places.
 */
#include "Game/homeland/data/HomeSteadMessages.h"
#include "Game/homeland/data/HomeSteadTables.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/homeland/Home.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/social/Friends.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

constexpr uint16_t coinSeed = 24101;
constexpr uint16_t reputationSeed = 24111;
constexpr uint8_t dailyEnergyTimes = 10;
constexpr uint8_t dailyMatingTimes = 3;

// The tables are loaded on the first call and then shared by all callers; being const, they cannot
// be changed through this reference.
const HomeSteadTables& tables() {
    static const HomeSteadTables loaded = [] {
        HomeSteadTables table;
        table.load();
        return table;
    }();
    return loaded;
}

// Builds a whole machine record for a seed sown at the given second, which may lie in the past to
// get a crop already under way. The harvest is fixed here from the trainer's level at this moment,
// so a later level does not raise a crop already in the ground. Without a product row for the
// level the harvest is 0.
Vey_HomeSteadMachine sown(Player& player, uint8_t number, uint16_t seed, uint32_t when) {
    const Vey_HomelandProduct* product = tables().getBaseProduct(trainer(player).level);
    // Null when the level has no row, which the harvest below has to test.
    return {.number = number,
            .seedItemID = seed,
            .endSecond = when + tables().getSeedRipeTimeByTID(seed),
            .harvest = product ? product->getRealProduct(seed, tables().getSeedTypeByTID(seed)) : 0,
            .startSecond = when};
}

// Everything the homestead keeps for one player: stead and logs are his own field and what others
// did there, while friends and friendLogs hold the fields he visits and what he did on them.
struct HomeSteadState {
    static constexpr auto name = "homestead";
    Vey_HomeSteadData stead;
    std::vector<Vey_HomeSteadLog> logs;

    void start(Player& player) {
        stead.information = {.energyTimes = dailyEnergyTimes, .matingTimes = dailyMatingTimes};
        // A new player begins with machine 1 alone and empty; unlock then goes on from number 2.
        stead.machines = {{.number = 1}};
        if (!player.isVeteran()) return;

        // A ripe crop, two that grow, an empty machine, and two still to unlock.
        const uint32_t now = player.now();
        // The numbers run from 1 without a gap, because unlock only accepts the highest number
        // plus one. Here that makes 5 the next.
        stead.machines = {sown(player, 1, coinSeed, now - secondsPerDay),
                          sown(player, 2, reputationSeed, now - secondsPerHour),
                          sown(player, 3, coinSeed + 2, now - secondsPerHour),
                          {.number = 4}};
        // Three friends have added energy to the three crops, which grow the more for it.
        for (uint8_t i = 0; i < 3; ++i) {
            // The entries are written oldest first: i = 0 gives 30 minutes ago, then 20, then 10.
            // Entry i speaks of machine i + 1, which is the element at index i.
            logs.push_back({.roleName = townsperson(i).name,
                            .type = Vey_HomeSteadLog::Type::addEnergy,
                            .machineNumber = static_cast<uint8_t>(i + 1),
                            .addProduct = 5,
                            .trigerTime = now - (3 - i) * 10 * secondsPerMinute});
            // The energy in the book is also put on the machine, so that the log and the harvest
            // agree.
            stead.machines[i].addEnergy += logs.back().addProduct;
        }
    }

    /// The friends' fields as the player has changed them with energy.
    std::vector<Vey_HomeSteadFriendData> friends;

    /// What the player did on a friend's field, for the friend's record book.
    struct FriendLog {
        uint32_t roleID = 0;
        Vey_HomeSteadLog log;
        void fields(auto& io) { io(roleID, log); }
    };
    std::vector<FriendLog> friendLogs;

    /// The server's day whose energy additions and matings the counts hold.
    uint32_t countsDay = 0;

    // Only members named here pass through io, so a new member has to be added to this list as
    // well.
    void fields(auto& io) { io(stead, logs, friends, friendLogs, countsDay); }
};

// The codes of the homestead's errors, by what the texts say.
namespace Refusal {
// These numbers go to the client inside HomeSteadError. The code locked also answers an unlock
// request for a number the tables do not know. The name sown repeats that of the function above,
// so the codes are used with their namespace.
constexpr uint8_t tooLow = 3, noDiamonds = 4, unlocked = 5, notNext = 6, locked = 7, sown = 8, empty = 9,
                  unripe = 10, noSeed = 11, noMonster = 13, notFriend = 15, petResting = 16, noMatings = 17,
                  cannotTakeEnergy = 18, noEnergyTimes = 19, noPet = 22, ripeAlready = 24;
}

// Pushes the error and returns nullopt, which converts to any handler's optional reply, so a check
// can refuse in a single return statement.
std::nullopt_t refuse(Player& player, uint8_t code) {
    player.push(HomeSteadError{code});
    return std::nullopt;
}

/// Each day brings its energy additions and matings whole again.
HomeSteadState& steadOf(Player& player) {
    // The reference points into the player's state, so what a handler changes through it stays
    // changed.
    HomeSteadState& state = player.state<HomeSteadState>();
    // The exchange stores today and hands back the day stored before, so the refill happens on the
    // first call of a new day and not again until the next. The counts are set, not added to, so
    // unused ones do not carry over.
    if (std::exchange(state.countsDay, player.today()) != player.today()) {
        state.stead.information.energyTimes = dailyEnergyTimes;
        state.stead.information.matingTimes = dailyMatingTimes;
    }
    return state;
}

/// A crop of a friend's field that takes energy until tomorrow, or one that is ripe.
Vey_HomeSteadMachine cropFor(Player& player, uint8_t number, uint16_t seed, bool takesEnergy) {
    const uint32_t now = player.now();
    if (!takesEnergy) return sown(player, number, seed, now - secondsPerDay);
    Vey_HomeSteadMachine crop = sown(player, number, seed, now - secondsPerHour);
    crop.endSecond = now + secondsPerDay;
    // A stop time already past leaves the crop open at once, since addEnergy refuses while the
    // stop time is now or later.
    crop.addEnergyStopTime = now - secondsPerMinute;
    return crop;
}

/// His pet is the one that the friend list tells of, which may have grown or mated since the field was made.
void followFriendRecord(Vey_HomeSteadInformation& information, const Zan_DataFriend& record) {
    information.monsterTypeId = record.monsterTID;
    information.monsterQuality = record.rank;
    information.matingCoolSecond = record.matingCoolSecond;
}

/// A friend's field, as invented for whoever the friend is: his pet, and crops at every stage. His crops take
/// energy, and his pet may mate, as the friend list says.
Vey_HomeSteadFriendData& friendStead(Player& player, const Townsperson& person) {
    // Null for a townsperson who is not in the friend list. His field still exists, but then keeps
    // the invented pet and its resting time.
    const Zan_DataFriend* record = findFriend(player, person.roleId);
    auto& friends = steadOf(player).friends;
    for (Vey_HomeSteadFriendData& stead : friends) {
        // There is one field per roleID; finding it again keeps the energy that the player added
        // earlier.
        if (stead.getRoleID() != person.roleId) continue;
        if (record) followFriendRecord(stead.information, *record);
        return stead;
    }
    const uint32_t now = player.now();
    // The last two digits of the roleID vary the fields while giving the same friend the same
    // values. For a roleID ending in 07, matingAdd is 5 + 7 % 4 = 8 and the quality is 7 % 12 = 7.
    const uint32_t index = person.roleId % 100;
    // Adding an element may move the others, so a reference to another friend's field must not be
    // held across a call to friendStead.
    Vey_HomeSteadFriendData& stead = friends.emplace_back(person.roleId);
    stead.information = {.roleName = person.name,
                         .matingCoolSecond = now + secondsPerDay,
                         .matingAdd = static_cast<uint8_t>(5 + index % 4),
                         .monsterTypeId = person.team.front().typeID,
                         .monsterQuality = static_cast<uint16_t>(index % 12),
                         .monsterLevel = person.level};
    if (record) followFriendRecord(stead.information, *record);
    // Without a record both conditions are false, and the first two crops are sown a day back like
    // the third instead of being open to energy.
    stead.machines = {cropFor(player, 1, coinSeed, record && record->getCanGold()),
                      cropFor(player, 2, reputationSeed + 1, record && record->getCanBadge()),
                      sown(player, 3, coinSeed + 1, now - secondsPerDay),
                      {.number = 4}};
    return stead;
}

/// Tells the friend list when the player's energy has closed the friend's crop to more for a while.
void tellEnergyWindow(Player& player, uint32_t roleID, const Vey_HomeSteadMachine& crop) {
    Zan_DataFriend* record = findFriend(player, roleID);
    if (!record) return;
    if (tables().isCoinSeed(crop.seedItemID)) {
        record->beginGold = crop.addEnergyStopTime;
        record->endGold = crop.endSecond;
    } else {
        record->beginBadge = crop.addEnergyStopTime;
        record->endBadge = crop.endSecond;
    }
    player.push(HomeSteadSyncAddEnergy{roleID, record->beginGold, record->endGold, record->beginBadge,
                                       record->endBadge});
}

/// The pet of a friend's field as its record names it: the name of the monster's form.
std::string petName(const Vey_HomeSteadInformation& information) {
    const GerTemplete* kind = valueAt(gerTables().templates, information.monsterTypeId);
    return kind ? kind->getGerName(NSGameHelper::getShapeTypeByRank(information.monsterQuality)) : "";
}

// Turns crops whose time has come into ripe ones by clearing endSecond. Empty machines and crops
// already ripe are passed over, so calling it again changes nothing. It works on the player's own
// field and on a friend's alike.
void ripen(Vey_HomeSteadData& stead, uint32_t now) {
    for (Vey_HomeSteadMachine& machine : stead.machines) {
        if (machine.seedItemID != 0 && machine.endSecond != 0 && machine.endSecond <= now)
            machine.endSecond = 0;
    }
}

/// The crop tells the client that it is ripe when its time has come.
void pushWhenRipe(Player& player, const Vey_HomeSteadMachine& machine) {
    // The seconds are unsigned, so an end already past must be caught here; subtracting would wrap
    // round to a huge wait.
    const uint32_t wait = machine.endSecond > player.now() ? machine.endSecond - player.now() : 0;
    player.after(static_cast<float>(wait),
                 [number = machine.number, seed = machine.seedItemID](Player& later) {
                     Vey_HomeSteadMachine* held = steadOf(later).stead.queryHomeSteadMachineByNumber(number);
                     // The field may have changed during the wait. Nothing is sent if the machine
                     // now holds another seed or the crop has already been marked ripe.
                     if (!held || held->seedItemID != seed || held->endSecond == 0) return;
                     held->endSecond = 0;
                     later.push(HomeSteadUpdateMachine{*held});
                 });
}

/// Three seeds make one of the next better kind, and thirty pieces of a mega stone make the stone.
HomeSteadComposeListReply listRecipes(Player&, const HomeSteadComposeList&) {
    HomeSteadComposeListReply reply;
    // The target is the piece's number less 200: thirty of 7200 make one 7000, and thirty of 7201
    // make one 7001.
    for (uint16_t piece = 7200; piece <= 7201; ++piece)
        reply.value.push_back({piece, 30, 1, uint16_t(piece - 200)});
    for (const Vey_HomeLandSeedCfg& seed : tables().seeds) {
        // The better kind is the next typeID. A seed with no neighbour at that number has no
        // recipe, which ends each run of kinds.
        const auto* better = tables().querySeedByTypeID(seed.typeID + 1);
        if (better) reply.value.push_back({seed.typeID, 3, 1, better->typeID});
    }
    return reply;
}

HomeSteadInfoReply showOwn(Player& player, const HomeSteadGetInfo&) {
    Vey_HomeSteadData& stead = steadOf(player).stead;
    // The name is taken from the trainer at each request, so the field shows his present one.
    stead.information.roleName = trainer(player).name;
    ripen(stead, player.now());
    return {stead};
}

std::optional<HomeSteadFriendInfoReply> showFriend(Player& player, const HomeSteadGetFriendInfo& request) {
    const Townsperson* person = findTownsperson(request.value);
    if (!person) return refuse(player, Refusal::notFriend);
    Vey_HomeSteadFriendData& stead = friendStead(player, *person);
    ripen(stead, player.now());
    return HomeSteadFriendInfoReply{stead};
}

// Machines open strictly in order, each once, for a trainer level and a price in diamonds. The new
// one is empty and goes at the end of the list.
std::optional<HomeSteadUnlockMachineReply> unlock(Player& player, const HomeSteadUnlockMachine& request) {
    Vey_HomeSteadData& stead = steadOf(player).stead;
    const Vey_HomeLandMachineCfg* machine = tables().queryMchineByNumber(request.value);
    if (!machine) return refuse(player, Refusal::locked);
    if (stead.queryHomeSteadMachineByNumber(request.value)) return refuse(player, Refusal::unlocked);
    if (request.value != stead.getMaxMunberUnlocked() + 1) return refuse(player, Refusal::notNext);
    if (trainer(player).level < machine->unlockLevel) return refuse(player, Refusal::tooLow);
    // The payment is the last check because it takes the diamonds: a request refused above has
    // cost nothing.
    if (!spend(player, Currency::diamonds, machine->unlockDiamond))
        return refuse(player, Refusal::noDiamonds);
    stead.machines.push_back({.number = request.value});
    return HomeSteadUnlockMachineReply{stead.machines.back()};
}

std::optional<HomeSteadSeedingReply> sow(Player& player, const HomeSteadSeeding& request) {
    Vey_HomeSteadMachine* machine = steadOf(player).stead.queryHomeSteadMachineByNumber(request.number);
    const Vey_HomeLandSeedCfg* seed = tables().querySeedByTypeID(request.seedTypeID);
    if (!machine) return refuse(player, Refusal::locked);
    if (!machine->canSeeding()) return refuse(player, Refusal::sown);
    if (!seed) return refuse(player, Refusal::noSeed);
    // A seed with a price is taken from the bag first, and diamonds are asked only when the bag
    // has none. A seed with price 0 touches neither. This stands after the other checks, since
    // takeItem already uses the seed up.
    const bool fromBag = seed->price > 0 && takeItem(player, seed->typeID);
    if (seed->price > 0 && !fromBag && !spend(player, Currency::diamonds, seed->price))
        return refuse(player, Refusal::noDiamonds);
    *machine = sown(player, request.number, request.seedTypeID, player.now());
    // Must follow the assignment above, because the wait is worked out from the new crop's
    // endSecond.
    pushWhenRipe(player, *machine);
    return HomeSteadSeedingReply{*machine};
}

std::optional<HomeSteadUprootSeedReply> uproot(Player& player, const HomeSteadUprootSeed& request) {
    Vey_HomeSteadMachine* machine = steadOf(player).stead.queryHomeSteadMachineByNumber(request.value);
    if (!machine) return refuse(player, Refusal::locked);
    if (machine->canSeeding()) return refuse(player, Refusal::empty);
    if (machine->isMature()) return refuse(player, Refusal::ripeAlready);
    // The crop is lost: neither the seed nor its price is given back.
    machine->reset();
    return HomeSteadUprootSeedReply{request.value};
}

/// The crop with the pet's, the friends' and the gold factory's per cent, and then the union's technology in
/// ten-thousandths: what the machine's information foretold.
uint32_t harvestOf(Player& player, const Vey_HomeSteadMachine& machine) {
    constexpr uint32_t coinTechnology = 111, reputationTechnology = 110;
    const Vey_HomeSteadData& stead = steadOf(player).stead;
    int64_t percent = int64_t{machine.addEnergy} + goldFactoryBonus(player);
    // The matings count only while a pet stays in the field. The star is looked up from the
    // monster as it is now, and one that cannot be found counts as star 0.
    if (stead.hasMonster()) {
        const GerData* pet = findMonster(player, stead.information.monsterUID);
        const GerTemplete* kind = pet ? valueAt(gerTables().templates, pet->typeID) : nullptr;
        percent += tables().getMonsterAddPersentByStar(kind ? kind->star : 0) + stead.information.matingAdd;
    }
    const uint32_t base = machine.harvest;
    // The product is formed in 64 bits, since a 32-bit one could overflow for a large harvest. The
    // division drops the fraction: 5 per cent of 150 adds 7.
    double total = static_cast<double>(base + int64_t{base} * percent / 100);
    const int32_t technology = technologyBonus(
        player, tables().isCoinSeed(machine.seedItemID) ? coinTechnology : reputationTechnology);
    // The extra 1 belongs to the technology step; with no bonus the total stays as it was.
    if (technology > 0) total = std::trunc(total * (1 + technology / 10000.0) + 1);
    // Converting a double outside the range of uint32_t is undefined, so the clamp has to come
    // before the cast.
    return static_cast<uint32_t>(std::clamp<double>(total, 0, UINT32_MAX));
}

std::optional<HomeSteadHarvestReply> harvest(Player& player, const HomeSteadHarvest& request) {
    Vey_HomeSteadMachine* machine = steadOf(player).stead.queryHomeSteadMachineByNumber(request.value);
    if (!machine) return refuse(player, Refusal::locked);
    if (machine->canSeeding()) return refuse(player, Refusal::empty);
    // The crop's time may have passed without its end being cleared yet, so that is done before
    // asking whether it is mature. The machine pointer stays valid, as ripen edits in place.
    ripen(steadOf(player).stead, player.now());
    if (!machine->isMature()) return refuse(player, Refusal::unripe);
    const bool coin = tables().isCoinSeed(machine->seedItemID);
    // The kind and the amount are read before the reset, which clears the crop they depend on. The
    // reply then shows the machine as it is after the reset.
    const uint32_t amount = harvestOf(player, *machine);
    gain(player, coin ? Currency::coins : Currency::reputation, amount);
    const TypedReward reward{coin ? TypedReward::Kind::coins : TypedReward::Kind::reputation, amount};
    machine->reset();
    return HomeSteadHarvestReply{*machine, reward};
}

std::optional<HomeSteadChangeGerReply> changePet(Player& player, const HomeSteadChangeGer& request) {
    Vey_HomeSteadInformation& information = steadOf(player).stead.information;
    // A request for 0 takes the pet out of the field; a monsterUID of 0 is what marks a field
    // without one.
    if (request.value == 0) {
        information.monsterUID = 0;
        information.monsterTypeId = 0;
        return HomeSteadChangeGerReply{0};
    }
    const GerData* monster = findMonster(player, request.value);
    if (!monster) return refuse(player, Refusal::noMonster);
    // The type, quality and level are copied as they are now, for display. The harvest uses the
    // monsterUID to find the monster itself.
    information.monsterUID = monster->gerID;
    information.monsterTypeId = monster->typeID;
    information.monsterQuality = monster->quallity;
    information.monsterLevel = monster->level;
    return HomeSteadChangeGerReply{monster->gerID};
}

// Mates with the pet of a townsperson's field: uses one of the player's daily matings, sets the
// pet to rest for four hours, and writes the deed into the friend's book.
std::optional<HomeSteadMatingReply> mate(Player& player, const HomeSteadMating& request) {
    const Townsperson* person = findTownsperson(request.value);
    if (!person) return refuse(player, Refusal::notFriend);
    Vey_HomeSteadInformation& own = steadOf(player).stead.information;
    Vey_HomeSteadInformation& pet = friendStead(player, *person).information;
    if (pet.monsterTypeId == 0) return refuse(player, Refusal::noPet);
    // The pet still rests in the very second that matingCoolSecond names and is free from the next
    // one.
    if (pet.matingCoolSecond >= player.now()) return refuse(player, Refusal::petResting);
    if (own.matingTimes == 0) return refuse(player, Refusal::noMatings);
    --own.matingTimes;
    pet.matingCoolSecond = player.now() + 4 * secondsPerHour;
    if (Zan_DataFriend* record = findFriend(player, person->roleId)) {
        // The record must get the new time too: friendStead copies the record over the field at
        // the next visit, and an old value there would end the rest at once.
        record->matingCoolSecond = pet.matingCoolSecond;
        player.push(HomeSteadSyncMatingCoolSecond{person->roleId, pet.matingCoolSecond});
    }
    steadOf(player).friendLogs.push_back({person->roleId,
                                          {.roleName = trainer(player).name,
                                           .type = Vey_HomeSteadLog::Type::mating,
                                           .monsterName = petName(pet),
                                           .addProduct = pet.matingAdd,
                                           .trigerTime = player.now()}});
    // The item is the seed that coinSeed names.
    const Vey_RewardView reward{{TypedReward{TypedReward::Kind::coins, 5000}, TypedReward::item(24101)}};
    grant(player, reward);
    return HomeSteadMatingReply{own.matingTimes, reward, request.value, pet.matingCoolSecond, pet.matingAdd};
}

std::optional<HomeSteadAddEnergyReply> addEnergy(Player& player, const HomeSteadAddEnergy& request) {
    const Townsperson* person = findTownsperson(request.roleID);
    if (!person) return refuse(player, Refusal::notFriend);
    Vey_HomeSteadInformation& own = steadOf(player).stead.information;
    Vey_HomeSteadMachine* machine =
        friendStead(player, *person).queryHomeSteadMachineByNumber(request.number);
    // An end of 0 means ripe or empty, and an end already reached means ripe though not yet
    // marked. The last test refuses a crop still closed after earlier energy, up to and including
    // the stop second.
    if (!machine || machine->endSecond == 0 || machine->endSecond <= player.now() ||
        machine->addEnergyStopTime >= player.now())
        return refuse(player, Refusal::cannotTakeEnergy);
    if (own.energyTimes == 0) return refuse(player, Refusal::noEnergyTimes);
    --own.energyTimes;
    constexpr uint8_t energyPercent = 5;
    machine->addEnergy += energyPercent;
    // Closes the crop to more energy for an hour. At 5 per cent a time, a crop given energy twice
    // stands at 10 above where it began.
    machine->addEnergyStopTime = player.now() + secondsPerHour;
    steadOf(player).friendLogs.push_back({person->roleId,
                                          {.roleName = trainer(player).name,
                                           .type = Vey_HomeSteadLog::Type::addEnergy,
                                           .machineNumber = request.number,
                                           .addProduct = energyPercent,
                                           .trigerTime = player.now()}});
    const Vey_RewardView reward{{TypedReward{TypedReward::Kind::coins, 2000}}};
    grant(player, reward);
    // Comes after the new stop time is set, since that time is what the friend list is told.
    tellEnergyWindow(player, person->roleId, *machine);
    return HomeSteadAddEnergyReply{
        request.roleID, request.number, own.energyTimes, machine->addEnergy, machine->addEnergyStopTime,
        reward};
}

/// Two others came by his field earlier, and then whatever the player did there, oldest first.
std::optional<HomeSteadFriendLogReply> friendLog(Player& player, const HomeSteadGetFriendLog& request) {
    const Townsperson* person = findTownsperson(request.value);
    if (!person) return refuse(player, Refusal::notFriend);
    const Vey_HomeSteadInformation& pet = friendStead(player, *person).information;
    HomeSteadFriendLogReply reply{.roleID = request.value};
    for (uint8_t i = 0; i < 2; ++i) {
        reply.logs.push_back(
            {.roleName = townsperson(request.value + i + 1).name,
             .type = i == 0 ? Vey_HomeSteadLog::Type::mating : Vey_HomeSteadLog::Type::addEnergy,
             .machineNumber = 2,
             .monsterName = petName(pet),
             .addProduct = i == 0 ? pet.matingAdd : uint8_t{5},
             .trigerTime = player.now() - (2 - i) * secondsPerHour});
    }
    for (const auto& [roleID, log] : steadOf(player).friendLogs)
        if (roleID == request.value) reply.logs.push_back(log);
    return reply;
}

/// Composes what the bag affords; 0 is success, 1 too few, 2 an unknown recipe.
HomeSteadComposeResult compose(Player& player, const HomeSteadCompose& request) {
    // The recipes are the very ones the client is shown, so the two cannot differ. They are found
    // by what they cost, and the first match counts.
    const HomeSteadComposeListReply recipes = listRecipes(player, {});
    const auto recipe =
        std::ranges::find(recipes.value, request.costTypeID, &Vey_HomeSteadComposeData::costTypeID);
    if (recipe == recipes.value.end() || request.count == 0) return {2};
    // The whole cost is taken in one call before anything is given, so too few items end here
    // without a product. A count of 2 for piece 7200 takes 60 and gives two of 7000.
    if (!takeItem(player, recipe->costTypeID, uint32_t{recipe->needNum} * request.count)) return {1};
    giveItem(player, recipe->targetID, uint32_t{recipe->getNum} * request.count);
    return {0};
}

/// Refusals of the homestead come as its error push, in place of the reply.
template <class Request>
void refuseAsError(Server& server) {
    server.refuseWith(Request::id, 0, [](Player& player, const Request&, int code) {
        player.push(HomeSteadError{static_cast<uint8_t>(code)});
    });
}

}  // namespace

// Ties each handler to its request, sends the refusals of those requests as HomeSteadError, and
// offers named pushes that change the state as a friend's visit or the passing of time would.
void serveHomeStead(Server& server) {
    server.answer(showOwn);
    server.answer(listRecipes);
    server.answer(showFriend);
    server.answer(unlock);
    server.answer(sow);
    server.answer(uproot);
    server.answer(harvest);
    server.answer(changePet);
    server.answer(mate);
    server.answer(addEnergy);
    server.answer(friendLog);
    server.answer(compose);
    refuseAsError<HomeSteadGetInfo>(server);
    refuseAsError<HomeSteadGetLog>(server);
    refuseAsError<HomeSteadGetFriendInfo>(server);
    refuseAsError<HomeSteadGetFriendLog>(server);
    refuseAsError<HomeSteadComposeList>(server);
    refuseAsError<HomeSteadUnlockMachine>(server);
    refuseAsError<HomeSteadSeeding>(server);
    refuseAsError<HomeSteadUprootSeed>(server);
    refuseAsError<HomeSteadHarvest>(server);
    refuseAsError<HomeSteadChangeGer>(server);
    refuseAsError<HomeSteadMating>(server);
    refuseAsError<HomeSteadAddEnergy>(server);
    // A friend adds energy to a growing machine, and another mates the pet.
    server.offerPush("homestead-energy", [](Player& player) {
        Vey_HomeSteadData& stead = steadOf(player).stead;
        // Machine 2 may not be unlocked yet, and then nothing happens. The player's own
        // energyTimes stay untouched, as they count what he gives to others.
        Vey_HomeSteadMachine* machine = stead.queryHomeSteadMachineByNumber(2);
        if (!machine) return;
        machine->addEnergy += 5;
        machine->addEnergyStopTime = player.now() + secondsPerHour;
        const Vey_HomeSteadLog log{.roleName = townsperson(4).name,
                                   .type = Vey_HomeSteadLog::Type::addEnergy,
                                   .machineNumber = 2,
                                   .addProduct = 5,
                                   .trigerTime = player.now()};
        steadOf(player).logs.push_back(log);
        player.push(HomeSteadEnergyFromFriend{2, log, machine->addEnergyStopTime, machine->addEnergy});
    });
    // Only a pet that stays in the field can be mated; the book names it as the field shows it.
    server.offerPush("homestead-mated", [](Player& player) {
        Vey_HomeSteadInformation& own = steadOf(player).stead.information;
        if (own.monsterUID == 0) return;
        own.matingCoolSecond = player.now() + 4 * secondsPerHour;
        // Each push adds another 5 to matingAdd, which harvestOf then counts for every crop while
        // the pet stays.
        own.matingAdd = static_cast<uint8_t>(own.matingAdd + 5);
        const Vey_HomeSteadLog log{.roleName = townsperson(5).name,
                                   .type = Vey_HomeSteadLog::Type::mating,
                                   .monsterName = petName(own),
                                   .addProduct = 5,
                                   .trigerTime = player.now()};
        steadOf(player).logs.push_back(log);
        player.push(HomeSteadMatedByFriend{log, own.matingCoolSecond, own.matingAdd});
    });
    // The friend's coin crop has rested and takes energy again; a field that shows it asks again.
    server.offerPush("friend-field-changed", [](Player& player) {
        const Townsperson& person = townsperson(0);
        Vey_HomeSteadMachine* crop = friendStead(player, person).queryHomeSteadMachineByNumber(1);
        if (!crop) return;
        // One second back is the latest stop time that addEnergy accepts now, as it refuses an
        // equal one.
        crop->addEnergyStopTime = player.now() - 1;
        tellEnergyWindow(player, person.roleId, *crop);
    });
    // Every crop is ripe at once.
    server.offerPush("homestead-ripe", [](Player& player) {
        Vey_HomeSteadData& stead = steadOf(player).stead;
        for (Vey_HomeSteadMachine& machine : stead.machines) {
            // Empty machines and crops already ripe need no update. The timers set at sowing later
            // find an end of 0 and send nothing more.
            if (machine.seedItemID == 0 || machine.endSecond == 0) continue;
            machine.endSecond = 0;
            player.push(HomeSteadUpdateMachine{machine});
        }
    });
    server.answer([](Player& player, const HomeSteadGetLog&) {
        // The book does not depend on the daily counts, so it is read from the state without going
        // through steadOf.
        return HomeSteadLogReply{player.state<HomeSteadState>().logs};
    });
}

}  // namespace sandbox
