// Changes to what the player has that come unasked, each with the push that undoes it: what another device of
// the player's or a feature of the server does to the purse, the bag and the monsters while a screen is open.
#include "Common/text/Format.h"
#include "sandbox/Server.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

/// What a swing took, so that its undoing gives it back.
struct Swung {
    static constexpr auto name = "swings";
    std::map<std::string, int64_t> taken;
    void fields(auto& io) { io(taken); }
};

int64_t& taken(Player& player, const std::string& swing) {
    return player.state<Swung>().taken[swing];
}

struct PurseSwing {
    const char* name;
    Currency currency;
    /// What the swing leaves.
    int64_t left;
};

// Just short of what an equipment level-up costs at level 30, and of most prices.
constexpr PurseSwing purseSwings[] = {
    {"coins", Currency::coins, 8'279},
    {"diamonds", Currency::diamonds, 10},
    {"badges", Currency::reputation, 10},
};

constexpr uint16_t alloyPlates = 22501;
constexpr uint32_t platesLeft = 3;

/// The first monster of the line-up, a level and a rank up or back down.
void growLeader(Player& player, int by) {
    GerData* leader = findMonster(player, lineUpOf(player).front());
    if (!leader) return;
    leader->level = static_cast<uint16_t>(leader->level + by);
    leader->quallity = static_cast<uint16_t>(leader->quallity + by);
    updateMonster(player, *leader);
}

}  // namespace

void serveSwings(Server& server) {
    for (const PurseSwing& swing : purseSwings) {
        const std::string name = format("swing-%s", swing.name);
        server.offerPush(name, [swing, name](Player& player) {
            const int64_t amount = std::max<int64_t>(balance(player, swing.currency) - swing.left, 0);
            // Taken, not spent: its undoing leaves the events' counts of spending as they were.
            if (take(player, swing.currency, amount)) taken(player, name) += amount;
        });
        server.offerPush(name + "-back", [swing, name](Player& player) {
            gain(player, swing.currency, std::exchange(taken(player, name), 0));
        });
    }
    server.offerPush("swing-energy", [](Player& player) {
        const int amount = std::max(trainer(player).energy.left - 1, 0);
        if (spendTries(player, kBuyTimesType::energy, amount)) taken(player, "energy") += amount;
    });
    server.offerPush("swing-energy-back", [](Player& player) {
        gainTries(player, kBuyTimesType::energy, static_cast<int>(std::exchange(taken(player, "energy"), 0)));
    });
    server.offerPush("swing-item", [](Player& player) {
        const uint32_t amount =
            countItem(player, alloyPlates) - std::min(countItem(player, alloyPlates), platesLeft);
        if (takeItem(player, alloyPlates, amount)) taken(player, "item") += amount;
    });
    server.offerPush("swing-item-back", [](Player& player) {
        giveItem(player, alloyPlates, static_cast<uint32_t>(std::exchange(taken(player, "item"), 0)));
    });
    server.offerPush("swing-monster", [](Player& player) { growLeader(player, 1); });
    server.offerPush("swing-monster-back", [](Player& player) { growLeader(player, -1); });
}

}  // namespace sandbox
