/*
 * Keeps the client's copy of the homestead in step with the server. The constructor loads the
 * table and registers the handlers; onLoadingScene() then asks for the homestead and its log.
 * Later messages patch single machines or fields, in own_ for the player's field and in visited_
 * for a friend's. Machines are matched by their number, and a message about an unknown number
 * changes nothing.
 */
#include "Game/homeland/data/Vey_HomeLandInterface.h"

#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr size_t logsKept = 19;

// Keeps the monster manager's mark on the pet that is in the homestead. An unchanged pet is left
// alone instead of being unmarked and marked again.
void movePetMark(uint64_t from, uint64_t to) {
    if (from == to) return;
    Zan_GerManager::getInstance()->setGerInHomeLand(from, false);
    Zan_GerManager::getInstance()->setGerInHomeLand(to, true);
}

// Takes any message with these fields, so the reply about a friend's machine and the push about an
// own one share it.
void applyEnergy(Vey_HomeSteadData& stead, const auto& message) {
    Vey_HomeSteadMachine* machine = stead.queryHomeSteadMachineByNumber(message.number);
    if (!machine) return;
    machine->addEnergy = message.addEnergy;
    machine->addEnergyStopTime = message.addEnergyStopTime;
}

void applyMating(Vey_HomeSteadData& stead, const auto& message) {
    stead.information.matingCoolSecond = message.matingCoolSecond;
    stead.information.matingAdd = message.matingAdd;
}

}  // namespace

Vey_HomeLandInterface::Vey_HomeLandInterface() : CCFunctionInterface(FunctionType::homeland) {
    if (!configure_.init(HomeSteadTables::file)) logError("[error]:init home land config failed");
    listen(&Vey_HomeLandInterface::sc_homestead_get_info);
    listen(&Vey_HomeLandInterface::sc_homestead_mating);
    listen(&Vey_HomeLandInterface::sc_homestead_mated_by_friend);
    listen(&Vey_HomeLandInterface::sc_homestead_addenergy);
    listen(&Vey_HomeLandInterface::sc_homestead_energy_from_friend);
    listen(&Vey_HomeLandInterface::sc_homestead_get_log);
    listen(&Vey_HomeLandInterface::sc_homestead_change_ger);
    listen(&Vey_HomeLandInterface::sc_homestead_unlock_machine);
    // These three messages carry a whole machine in different wrappers, and all end in
    // keepMachine().
    listen<HomeSteadUpdateMachine>([this](const HomeSteadUpdateMachine& push) { keepMachine(push); });
    listen<HomeSteadSeedingReply>([this](const HomeSteadSeedingReply& machine) { keepMachine(machine); });
    listen<HomeSteadHarvestReply>([this](const HomeSteadHarvestReply& reply) { keepMachine(reply.machine); });
    listen(&Vey_HomeLandInterface::sc_homestead_uproot_seed);
    listen(&Vey_HomeLandInterface::sc_homestead_compose_list);
}

void Vey_HomeLandInterface::onLoadingScene() {
    cs_homestead_get_info();
    cs_homestead_get_log();
}

bool Vey_HomeLandInterface::isOpened() const {
    return Zan_RoleData::getInstance()->getLevel() >= configure_.getLimitLevel();
}

// One affordable recipe is enough: with recipes that need 5 and 10 of the item, a bag with 6 gives
// true.
bool Vey_HomeLandInterface::canCompose(uint16_t typeID) const {
    return std::ranges::any_of(recipes_, [typeID](const Vey_HomeSteadComposeData& recipe) {
        return recipe.costTypeID == typeID &&
               ItemManager::getInstance()->getItemEntityCount(typeID) >= recipe.needNum;
    });
}

const Vey_HomeSteadComposeData* Vey_HomeLandInterface::getComposeDataByTypeID(uint16_t typeID) const {
    return findBy(recipes_, &Vey_HomeSteadComposeData::costTypeID, typeID);
}

void Vey_HomeLandInterface::cs_homestead_compose(uint16_t costTypeID, uint16_t count) {
    Zan_Message::showWait();
    send(HomeSteadCompose{costTypeID, count});
}

void Vey_HomeLandInterface::pushLog(Vey_HomeSteadLog log) {
    log.target = "您";
    logs_.push_back(std::move(log));
    // Entries come in one at a time, so dropping a single one holds the limit: the 20th pushes out
    // the oldest.
    if (logs_.size() > logsKept) logs_.erase(logs_.begin());
}

void Vey_HomeLandInterface::sc_homestead_get_info(const HomeSteadInfoReply& reply) {
    if (reply.machines.empty()) logInfo("debug here");
    // Must run before own_ is overwritten, because it still needs the former pet's id.
    movePetMark(own_.information.monsterUID, reply.information.monsterUID);
    own_ = reply;
    lastTime_ = serverTime();
}

void Vey_HomeLandInterface::sc_homestead_unlock_machine(const HomeSteadUnlockMachineReply& reply) {
    own_.machines.push_back(reply);
}

// Replaces the held machine as a whole. It never adds one: new machines come with the homestead
// info or an unlock reply.
void Vey_HomeLandInterface::keepMachine(const Vey_HomeSteadMachine& machine) {
    if (Vey_HomeSteadMachine* held = own_.queryHomeSteadMachineByNumber(machine.number)) *held = machine;
}

void Vey_HomeLandInterface::sc_homestead_uproot_seed(const HomeSteadUprootSeedReply& reply) {
    if (Vey_HomeSteadMachine* machine = own_.queryHomeSteadMachineByNumber(reply.value)) machine->reset();
}

void Vey_HomeLandInterface::sc_homestead_change_ger(const HomeSteadChangeGerReply& reply) {
    // exchange() stores the new id and hands back the former one, which is needed to move the
    // mark.
    const uint64_t former = std::exchange(own_.information.monsterUID, reply.value);
    movePetMark(former, reply.value);
    // Only taking a pet away clears the type id here; a swap from one pet to another leaves it.
    if (former != 0 && reply.value == 0) own_.information.monsterTypeId = 0;
}

// The count of matings belongs to the player, while the cooling time and the bonus belong to the
// friend's homestead.
void Vey_HomeLandInterface::sc_homestead_mating(const HomeSteadMatingReply& reply) {
    own_.information.matingTimes = reply.matingTimes;
    applyMating(visited_, reply);
}

// The mirror case of the reply above: a friend acted here, so the log and the mating values are
// the player's own.
void Vey_HomeLandInterface::sc_homestead_mated_by_friend(const HomeSteadMatedByFriend& push) {
    pushLog(push.log);
    applyMating(own_, push);
}

void Vey_HomeLandInterface::sc_homestead_addenergy(const HomeSteadAddEnergyReply& reply) {
    // A late reply about a homestead that is no longer the one held in visited_ is ignored, its
    // energy count included.
    if (reply.roleID != visited_.getRoleID()) return;
    own_.information.energyTimes = reply.energyTimes;
    applyEnergy(visited_, reply);
}

void Vey_HomeLandInterface::sc_homestead_energy_from_friend(const HomeSteadEnergyFromFriend& push) {
    pushLog(push.log);
    applyEnergy(own_, push);
}

void Vey_HomeLandInterface::sc_homestead_get_log(const HomeSteadLogReply& reply) {
    // Only the newest stay, so the older ones of a long reply are not copied in to be dropped again.
    const std::vector<Vey_HomeSteadLog>& logs = reply.value;
    // Of 25 entries the loop takes 6 to 24; of 5 it takes all. The min() keeps the unsigned
    // subtraction from wrapping when there are fewer than logsKept.
    for (size_t i = logs.size() - std::min(logs.size(), logsKept); i < logs.size(); ++i) pushLog(logs[i]);
}

// Replaces the whole list. Until the first one comes there are no recipes, and canCompose() is
// false for every item.
void Vey_HomeLandInterface::sc_homestead_compose_list(const HomeSteadComposeListReply& reply) {
    recipes_ = reply.value;
}
