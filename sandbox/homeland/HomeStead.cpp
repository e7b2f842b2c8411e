#include "Game/homeland/data/HomeSteadMessages.h"
#include "Game/homeland/data/HomeSteadTables.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint16_t coinSeed = 24101;
constexpr uint16_t reputationSeed = 24111;
constexpr uint8_t dailyEnergyTimes = 10;
constexpr uint8_t dailyMatingTimes = 3;

const HomeSteadTables& tables() {
    static const HomeSteadTables loaded = [] {
        HomeSteadTables table;
        table.load();
        return table;
    }();
    return loaded;
}

Vey_HomeSteadMachine sown(Player& player, uint8_t number, uint16_t seed, uint32_t when) {
    const Vey_HomelandProduct* product = tables().getBaseProduct(trainer(player).level);
    return {.number = number,
            .seedItemID = seed,
            .endSecond = when + tables().getSeedRipeTimeByTID(seed),
            .harvest = product ? product->getRealProduct(seed, tables().getSeedTypeByTID(seed)) : 0,
            .startSecond = when};
}

struct HomeSteadState {
    static constexpr auto name = "homestead";
    Vey_HomeSteadData stead;
    std::vector<Vey_HomeSteadLog> logs;

    void start(Player& player) {
        stead.information = {.energyTimes = dailyEnergyTimes, .matingTimes = dailyMatingTimes};
        stead.machines = {{.number = 1}};
        if (!player.isVeteran()) return;

        // A ripe crop, two that grow, an empty machine, and two still to unlock.
        const uint32_t now = player.now();
        stead.machines = {sown(player, 1, coinSeed, now - secondsPerDay),
                          sown(player, 2, reputationSeed, now - secondsPerHour),
                          sown(player, 3, coinSeed + 2, now - secondsPerHour),
                          {.number = 4}};
        for (uint8_t i = 0; i < 3; ++i) {
            logs.push_back({.roleName = townsperson(i).name,
                            .type = Vey_HomeSteadLog::Type::addEnergy,
                            .machineNumber = static_cast<uint8_t>(i + 1),
                            .addProduct = 5,
                            .trigerTime = now - (3 - i) * 10 * secondsPerMinute});
        }
    }

    void fields(auto& io) { io(stead, logs); }
};

HomeSteadInfoReply showOwn(Player& player, const HomeSteadGetInfo&) {
    Vey_HomeSteadData& stead = player.state<HomeSteadState>().stead;
    stead.information.roleName = trainer(player).name;
    for (Vey_HomeSteadMachine& machine : stead.machines) {
        if (machine.endSecond <= player.now()) machine.endSecond = 0;
    }
    return {stead};
}

/// Three seeds make one of the next better kind.
HomeSteadComposeListReply listRecipes(Player&, const HomeSteadComposeList&) {
    HomeSteadComposeListReply reply;
    for (const Vey_HomeLandSeedCfg& seed : tables().seeds) {
        const auto* better = tables().querySeedByTypeID(seed.typeID + 1);
        if (better) reply.value.push_back({seed.typeID, 3, 1, better->typeID});
    }
    return reply;
}

}  // namespace

void serveHomeStead(Server& server) {
    server.answer(showOwn);
    server.answer(listRecipes);
    server.answer([](Player& player, const HomeSteadGetLog&) {
        return HomeSteadLogReply{player.state<HomeSteadState>().logs};
    });
}

}  // namespace sandbox
