/*
 * Keeps, for each player, a list without duplicates of the pictures collected on each page of the
 * handbook. The lists are first filled from the monsters and items the player owns, and a veteran
 * also gets most of the equipment and treasure pictures. Later finds come through gather, which
 * tells the client and the tasks only of pictures that are new. The reply to a list request reads
 * the same state.
 */
#include "sandbox/monsters/Handbook.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "sandbox/Server.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"

namespace sandbox {
namespace {

/// The page of the handbook that has the item's picture, if any.
std::optional<GatherKind> pageOf(const ItemTemplete& item) {
    if (isTreasure(item.itemType)) return GatherKind::treasures;
    if (isMonsterEquipment(item.itemType) || isTrainerEquipment(item.itemType)) return GatherKind::equipment;
    return std::nullopt;
}

struct HandbookState {
    static constexpr auto name = "handbook";
    std::map<GatherKind, std::vector<GatherValue>> gathered;

    void start(Player& player) {
        for (const GerData& monster : monstersOf(player)) {
            // A monster in form 3 has been through forms 1 and 2, so all three pictures are added.
            for (int form = 1; form <= monster.form(); ++form) {
                add(GatherKind::monsters, GatherValue::of(monster.typeID, form));
            }
        }
        // What the player owns is collected, whatever gaps are left below.
        for (const ItemData& item : itemsOf(player)) {
            if (const auto page = pageOf(kindOf(item))) add(*page, GatherValue::of(item.itemID));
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
            // Leaves out the 7th, 14th, 21st and so on, so a file of 20 pictures adds at most 18.
            // The count starts afresh with each file and includes pictures already there. An owned
            // item stays collected even when its turn is skipped.
            if (++count % gapEvery != 0) add(kind, GatherValue::of(picture.get<uint16_t>("id")));
        }
    }

    void fields(auto& io) { io(gathered); }
};

}  // namespace

void gather(Player& player, GatherKind kind, GatherValue picture) {
    // updateMonster calls this after every change, so a known picture must end here, before
    // anything is pushed or counted.
    if (!player.state<HandbookState>().add(kind, picture)) return;
    player.push(GatherNew{{kind, {picture}}});
    if (kind == GatherKind::monsters)
        reachForTasks(player, TaskCount::kindsCollected, collectedKinds(player));
}

uint32_t collectedKinds(Player& player) {
    std::set<uint16_t> kinds;
    // The set merges forms: type 7120 collected in forms 1 and 2 counts once. A new form of a
    // known kind therefore reports an unchanged total to the tasks.
    for (const GatherValue& picture : player.state<HandbookState>().gathered[GatherKind::monsters])
        kinds.insert(picture.typeID());
    return static_cast<uint32_t>(kinds.size());
}

void gatherItem(Player& player, const ItemTemplete& item) {
    if (const auto page = pageOf(item)) gather(player, *page, GatherValue::of(item.itemID));
}

void serveHandbook(Server& server) {
    server.answer([](Player& player, const GatherGetList& request) {
        // A page with nothing collected yet is answered with an empty list, which the lookup
        // creates.
        return GatherGetListReply{{request.kind, player.state<HandbookState>().gathered[request.kind]}};
    });
}

}  // namespace sandbox
