#include "sandbox/monsters/Handbook.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "sandbox/Server.h"
#include "sandbox/monsters/Monsters.h"

namespace sandbox {
namespace {

struct HandbookState {
    static constexpr auto name = "handbook";
    std::map<GatherKind, std::vector<GatherValue>> gathered;

    void start(Player& player) {
        for (const GerData& monster : monstersOf(player)) {
            for (int form = 1; form <= monster.form(); ++form) {
                add(GatherKind::monsters, GatherValue::of(monster.typeID, form));
            }
        }
        if (!player.isVeteran()) return;
        addMost(GatherKind::equipment, "xml/pic/equip.xml");
        addMost(GatherKind::equipment, "xml/pic/rolequip.xml");
        addMost(GatherKind::treasures, "xml/pic/treasure.xml");
    }

    /// False when it was there.
    bool add(GatherKind kind, GatherValue picture) {
        if (contains(gathered[kind], picture)) return false;
        gathered[kind].push_back(picture);
        return true;
    }

    /// Leaves gaps, so that there is something left to collect.
    void addMost(GatherKind kind, std::string_view file) {
        constexpr int gapEvery = 7;
        int count = 0;
        for (const Zan_XmlNode& picture : readTable(file).children) {
            if (++count % gapEvery != 0) add(kind, GatherValue::of(picture.get<uint16_t>("id")));
        }
    }

    void fields(auto& io) { io(gathered); }
};

}  // namespace

void gather(Player& player, GatherKind kind, GatherValue picture) {
    if (player.state<HandbookState>().add(kind, picture)) player.push(GatherNew{{kind, {picture}}});
}

void gatherItem(Player& player, const ItemTemplete& item) {
    const GatherValue picture = GatherValue::of(item.itemID);
    if (isTreasure(item.itemType)) gather(player, GatherKind::treasures, picture);
    if (isMonsterEquipment(item.itemType) || isTrainerEquipment(item.itemType)) {
        gather(player, GatherKind::equipment, picture);
    }
}

void serveHandbook(Server& server) {
    server.answer([](Player& player, const GatherGetList& request) {
        return GatherGetListReply{{request.kind, player.state<HandbookState>().gathered[request.kind]}};
    });
}

}  // namespace sandbox
