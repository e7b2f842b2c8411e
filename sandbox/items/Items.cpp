// The bag: what the two sample players own, giving and taking, and the lists that a login asks for.
#include "sandbox/items/Items.h"

#include "Common/Lookup.h"
#include "Game/items/data/ItemMessages.h"
#include "sandbox/Server.h"
#include "sandbox/items/StartingItems.h"
#include "sandbox/monsters/Handbook.h"

namespace sandbox {
namespace {

// Keeps a player's items in one list, in the order they came, and serves the rest of the sandbox
// from it. Giving tops up a stack or appends new entries under fresh uids; taking draws on spare
// items, oldest first, and erases what is emptied. Both can move the entries, so a pointer into
// the list is good only until the next such change. The silent forms alter the list alone, while
// the others also push the change to the client. Login reads the same list twice: once for the bag
// in pages, once for what is worn.
constexpr uint64_t firstItemUid = 500'001;
constexpr size_t itemsPerPage = 100;
// Caps one gift of a kind that does not stack, where each piece becomes an entry of its own.
constexpr uint32_t mostGivenSingly = 200;
/// The most that one stack counts on the wire.
constexpr uint32_t fullStack = UINT16_MAX;
// One gift of a stacking kind comes to 6,553,500 at most, which is a hundred full stacks.
constexpr uint32_t mostGivenStacked = 100 * fullStack;

struct BagState {
    static constexpr auto name = "items";
    std::vector<ItemData> items;
    // Saved with the items and only ever counted up, so the uid of a removed item is not handed
    // out again.
    uint64_t nextUid = firstItemUid;

    void start(Player& player) {
        for (const ItemData& item : startingItems(player.profile())) add(item);
    }

    // Overwrites the uid and the type of what it is given; the type comes from the template, so
    // callers need not set it. The reference returned is good until the list next changes.
    ItemData& add(ItemData item) {
        item.itemUID = nextUid++;
        item.itemType = kindOf(item).itemType;
        return items.emplace_back(item);
    }

    void fields(auto& io) {
        // One method serves both ways. When saving, the count is the present size and the resize
        // does nothing; when loading, io fills in the count and the resize makes the room that the
        // loop then fills.
        auto count = static_cast<uint16_t>(items.size());
        io(nextUid, count);
        items.resize(count);
        for (ItemData& item : items) {
            BagItemRecord saved{item};
            io(saved, saved.itemGerID, saved.itemPos, saved.itemType);
            // Copies the record back over the entry, which is what brings in the loaded values;
            // when saving it puts back what was there.
            item = saved;
        }
    }
};

BagState& bagOf(Player& player) {
    return player.state<BagState>();
}

// Worn and refined items are not spare, which keeps them from being spent as material by mere
// kind.
bool isSpare(const ItemData& item, uint16_t tid) {
    return item.itemID == tid && item.itemRank == 0 && !item.getUsed();
}

/// The new count of every stack that was drawn on; none when there are not enough.
std::optional<ItemUpdate> drawFromStacks(Player& player, uint16_t tid, uint32_t count) {
    // Checked up front, so the loop below is certain to find enough and a draw is never partial.
    if (countItem(player, tid) < count) return {};
    ItemUpdate drawn;
    for (ItemData& item : bagOf(player).items) {
        if (count == 0 || !isSpare(item, tid)) continue;
        // Drawing 8 from stacks of 5 and 10 takes 5 and then 3, and reports new counts of 0 and 7.
        const uint32_t taken = std::min(count, item.itemNumber);
        count -= taken;
        item.itemNumber -= taken;
        drawn.counts.emplace_back(item.itemUID, item.itemNumber);
    }
    // Emptied stacks are erased after the loop, since erasing inside it would upset the iteration.
    // Their uids remain in the result with a count of 0.
    std::erase_if(bagOf(player).items, [](const ItemData& item) { return item.itemNumber == 0; });
    return drawn;
}

ItemBagPage sendBag(Player& player, const ItemBagRequest&) {
    // Starts with one page, so that an empty bag is still answered with page 1 of 1.
    std::vector<ItemBagPage> pages(1);
    for (const ItemData& item : itemsOf(player)) {
        if (item.getUsed()) continue;
        if (pages.back().items.size() == itemsPerPage) pages.emplace_back();
        pages.back().items.push_back({item});
    }
    // The total is known only once all pages are filled, hence the second pass. For 250 items two
    // pages of 100 are pushed and the last, with 50, is the reply.
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i].totalPages = static_cast<uint8_t>(pages.size());
        pages[i].page = static_cast<uint8_t>(i + 1);
        if (i + 1 < pages.size()) player.push(pages[i]);
    }
    return pages.back();
}

ItemEquipReply sendWorn(Player& player, const ItemEquip&) {
    ItemEquipReply reply;
    for (const ItemData& item : itemsOf(player)) {
        if (item.getUsed()) reply.items.push_back({item});
    }
    return reply;
}

}  // namespace

const ItemTables& itemTables() {
    // Built at the first call and shared by all players from then on.
    static const ItemTables tables;
    return tables;
}

const StoneTables& stoneTables() {
    static const StoneTables tables;
    return tables;
}

const std::vector<ItemData>& itemsOf(Player& player) {
    return bagOf(player).items;
}

ItemData* findItem(Player& player, uint64_t uid) {
    return findBy(bagOf(player).items, &ItemData::itemUID, uid);
}

std::vector<ItemData> itemsWornBy(Player& player, uint64_t ownerUid) {
    // A copy, so changing the result does not change the bag, and it outlives later changes there.
    std::vector<ItemData> worn = itemsOf(player);
    std::erase_if(worn, [&](const ItemData& item) { return !item.getUsed() || item.itemGerID != ownerUid; });
    return worn;
}

const ItemTemplete& kindOf(const ItemData& item) {
    // A saved player may own what the table has since lost.
    static const ItemTemplete unknown;
    const ItemTemplete* kind = itemTables().getItemTempleteByID(item.itemID);
    return kind ? *kind : unknown;
}

uint32_t countItem(Player& player, uint16_t tid) {
    uint32_t count = 0;
    // Uses the same test as drawFromStacks, so a count found sufficient here can in fact be drawn.
    for (const ItemData& item : itemsOf(player)) count += isSpare(item, tid) ? item.itemNumber : 0;
    return count;
}

uint64_t giveItem(Player& player, uint16_t tid, uint32_t count, uint16_t level, uint8_t rank) {
    const ItemTemplete* kind = itemTables().getItemTempleteByID(tid);
    if (!kind || count == 0) return 0;
    // A larger request is cut down silently to the cap for its kind.
    count = std::min(count, kind->itemStack ? mostGivenStacked : mostGivenSingly);
    BagState& bag = bagOf(player);
    uint64_t last = 0;
    const auto hasRoom = [&](const ItemData& item) {
        return item.itemID == tid && item.itemNumber < fullStack;
    };
    // At most one stack is topped up, the oldest with room. It keeps its own level and rank; those
    // passed in apply to new entries.
    if (ItemData* stack = kind->itemStack ? findIf(bag.items, hasRoom) : nullptr) {
        // With 65,000 in the stack and 1,000 given, 535 fit and 465 are left to start another. The
        // subtraction cannot wrap, as hasRoom ruled out full stacks.
        const uint32_t added = std::min(count, fullStack - stack->itemNumber);
        stack->itemNumber += added;
        count -= added;
        player.push(ItemUpdate{{{stack->itemUID, stack->itemNumber}}});
        last = stack->itemUID;
    }
    // A gift that fits wholly into the stack ends here, without new entries and without the call
    // to gatherItem.
    if (count == 0) return last;

    // What a full stack cannot take starts another, since a stack counts no further.
    ItemNew arrivals;
    while (count > 0) {
        const uint32_t each = kind->itemStack ? std::min(count, fullStack) : 1;
        count -= each;
        arrivals.items.push_back(
            {bag.add({.itemID = tid, .itemLevel = level, .itemRank = rank, .itemNumber = each})});
    }
    player.push(arrivals);
    gatherItem(player, *kind);
    return arrivals.items.back().itemUID;
}

bool takeItem(Player& player, uint16_t tid, uint32_t count) {
    const std::optional<ItemUpdate> drawn = drawFromStacks(player, tid, count);
    if (!drawn) return false;
    ItemUpdate left;
    ItemDeleteNotify gone;
    for (const auto& [uid, number] : drawn->counts) {
        // Stacks that are gone and stacks that merely shrank are told to the client in separate
        // messages.
        if (number == 0) {
            gone.itemUids.push_back(uid);
        } else {
            left.counts.emplace_back(uid, number);
        }
    }
    if (!gone.itemUids.empty()) player.push(gone);
    if (!left.counts.empty()) player.push(left);
    return true;
}

bool takeItemSilently(Player& player, uint16_t tid, uint32_t count) {
    return drawFromStacks(player, tid, count).has_value();
}

void removeItems(Player& player, const std::vector<uint64_t>& uids) {
    removeItemsSilently(player, uids);
    if (!uids.empty()) player.push(ItemDeleteNotify{uids});
}

void removeItemsSilently(Player& player, const std::vector<uint64_t>& uids) {
    // Uids that are not in the bag are passed over without complaint.
    std::erase_if(bagOf(player).items, [&](const ItemData& item) { return contains(uids, item.itemUID); });
}

void passWornItems(Player& player, uint64_t fromOwner, uint64_t toOwner) {
    for (ItemData& item : bagOf(player).items) {
        if (item.itemGerID != fromOwner || !item.getUsed()) continue;
        item.itemGerID = toOwner;
        // The position is kept when the items go to another wearer and cleared when they return to
        // the bag.
        if (toOwner == 0) item.itemPos = 0;
    }
}

void serveBag(Server& server) {
    server.answer(sendBag);
    server.answer(sendWorn);
}

}  // namespace sandbox
