/*
 * Compares the item store at two sizes, once for taking in a bag and once for finding items by
 * their number. bagOf prepares encoded pages, fillStore delivers them through the socket client,
 * and both measurements build on these two. The singletons are destroyed after each measurement,
 * so no bag is left for the next.
 */
#include <random>

#include "Common/net/SocketClient.h"
#include "Game/items/data/ItemManager.h"
#include "bench/Bench.h"
#include "sandbox/items/Items.h"

namespace {

constexpr size_t itemsPerPage = 500;
constexpr uint64_t firstUid = 5001;

/// The pages of a bag in which kinds, ranks and levels are mixed.
std::vector<SocketResponse> bagOf(size_t count, uint32_t seed = 1) {
    std::vector<uint16_t> tids;
    for (const auto& [tid, kind] : sandbox::itemTables().getItemTemplete()) tids.push_back(tid);
    // A fixed seed gives the same bag at every call.
    std::minstd_rand dice(seed);
    uint64_t uid = firstUid;
    std::vector<SocketResponse> pages;
    // The division drops a remainder, so counts should be multiples of 500: 1,000 items make 2
    // pages. The page total must also fit in 8 bits.
    ItemBagPage page{static_cast<uint8_t>(count / itemsPerPage), 0, std::vector<BagItemRecord>(itemsPerPage)};
    // The number is raised after the comparison, so the first page goes out as 1 and the last as
    // the total.
    while (page.page++ < page.totalPages) {
        for (ItemData& item : page.items) {
            item = {uid++, tids[dice() % tids.size()], static_cast<uint16_t>(dice() % 100),
                    static_cast<uint8_t>(dice() % 10), 1};
        }
        pages.push_back({ItemBagPage::id, sandbox::encode(page)});
    }
    return pages;
}

/// From the bytes to the ordered lists.
const ItemManager& fillStore(const std::vector<SocketResponse>& pages) {
    const ItemManager& store = *ItemManager::getInstance();
    for (const SocketResponse& page : pages) SocketClient::deliver(page);
    benchmark::DoNotOptimize(store.getItems(ItemList::equipment).data());
    return store;
}

/// Different bags take turns: the processor would learn the branches of one small bag by heart.
bench::Work fillingWith(size_t count) {
    return [count](benchmark::State& state) {
        std::vector<std::vector<SocketResponse>> bags;
        for (uint32_t seed = 1; seed <= 10; ++seed) bags.push_back(bagOf(count, seed));
        // One fill before the loop keeps first-time work out of the timing.
        fillStore(bags.back());
        size_t turn = 0;
        for (auto _ : state) fillStore(bags[turn++ % bags.size()]);
        destroyAllSingletons();
    };
}

/// A hundred items from all over the store.
bench::Work findingAmong(size_t count) {
    return [count](benchmark::State& state) {
        const ItemManager& store = fillStore(bagOf(count));
        for (auto _ : state) {
            // The step makes a hundred look-ups at either size: 100 apart among 10,000, 10 apart
            // among 1,000. A count below 100 would make the step 0 and the loop endless.
            for (size_t i = 0; i < count; i += count / 100) {
                benchmark::DoNotOptimize(store.getItemDataByUID(firstUid + i));
            }
        }
        destroyAllSingletons();
    };
}

const bench::Ratio intake("Taking in 10,000 items / 1,000", fillingWith(10'000), fillingWith(1'000), 15);
const bench::Ratio lookUp("Finding an item among 10,000 / among 1,000", findingAmong(10'000),
                          findingAmong(1'000), 1.3);

}  // namespace
