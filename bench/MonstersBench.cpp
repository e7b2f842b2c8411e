#include <random>

#include "Common/net/SocketClient.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "bench/Bench.h"
#include "bench/Frames.h"
#include "bench/Playing.h"
#include "engine/scene/Director.h"
#include "sandbox/monsters/Monsters.h"

namespace {

constexpr int monstersPerPage = 500;
constexpr uint64_t firstID = 5001;

/// The pages of a list in which kinds, ranks and levels are mixed.
std::vector<SocketResponse> listOf(int monsters) {
    std::vector<uint16_t> kinds;
    for (const auto& [typeID, kind] : sandbox::gerTables().templates) kinds.push_back(typeID);
    std::minstd_rand dice;
    std::vector<SocketResponse> pages;
    const int perPage = std::min(monsters, monstersPerPage);
    GerInfoReply page{.pageCount = static_cast<uint8_t>(monsters / perPage)};
    for (uint64_t gerID = firstID; page.page < page.pageCount;) {
        ++page.page;
        page.monsters.resize(perPage);
        for (GerData& monster : page.monsters) {
            monster =
                sandbox::makeMonster(kinds[dice() % kinds.size()], dice() % maxGerRank, dice() % maxGerLevel);
            monster.gerID = gerID++;
        }
        pages.push_back({GerInfoReply::id, sandbox::encode(page)});
    }
    return pages;
}

/// From the bytes to the sorted array.
void takeIn(const std::vector<SocketResponse>& pages) {
    const Zan_GerManager* manager = Zan_GerManager::getInstance();
    for (const SocketResponse& page : pages) SocketClient::deliver(page);
    benchmark::DoNotOptimize(manager->getGerDataArray().data());
}

bench::Work takingIn(int monsters) {
    return [monsters](benchmark::State& state) {
        const auto pages = listOf(monsters);
        takeIn(pages);
        for (auto _ : state) takeIn(pages);
        destroyAllSingletons();
    };
}

/// The same number of monsters, from all over the store.
bench::Work lookingUp(int monsters) {
    return [monsters](benchmark::State& state) {
        constexpr int lookUps = 100;
        takeIn(listOf(monsters));
        const Zan_GerManager* manager = Zan_GerManager::getInstance();
        for (auto _ : state) {
            for (int i = 0; i < monsters; i += monsters / lookUps) {
                benchmark::DoNotOptimize(manager->getGerDataByUID(firstID + i));
            }
        }
        destroyAllSingletons();
    };
}

/// From the tap to the frame that shows the first rows, once `fill` has told the game what it lists.
bench::Work openingFunction(int function, std::function<void()> fill) {
    return [function, fill](benchmark::State& state) {
        bench::Playing game;
        game.step("start veteran");
        fill();
        const auto go = [](int function) {
            Vey_FunctionManager::getInstance()->goFunction(function);
            engine::director().runFrame(0);
        };
        for (auto _ : state) {
            go(function);
            state.PauseTiming();
            go(FunctionType::home);
            state.ResumeTiming();
        }
    };
}

/// Half of them for the first tab, which is the one that is sorted, and half equipment.
void fillBag(int items) {
    constexpr uint16_t tids[] = {22001, 10101, 20011, 10401, 20001, 10503, 22003, 10302, 20012, 10601};
    ItemBagPage page{1, 1, std::vector<BagItemRecord>(static_cast<size_t>(items))};
    for (uint64_t index = 0; ItemData & item : page.items) {
        item = {100'000 + index, tids[index % std::size(tids)], 1, 0, 1};
        ++index;
    }
    SocketClient::deliver({ItemBagPage::id, sandbox::encode(page)});
}

bench::Work openingList(int monsters) {
    return openingFunction(FunctionType::monsterList, [monsters] { takeIn(listOf(monsters)); });
}

bench::Work openingBag(int items) {
    return openingFunction(FunctionType::bag, [items] { fillBag(items); });
}

/// The CPU time from the tap to the first frame drawn, in a process that opens nothing before: its layouts
/// are read, its pictures decoded and its glyphs drawn for the first time.
std::function<double()> firstOpening(int function, std::function<void()> fill) {
    return [function, fill] {
        bench::Playing game;
        game.step("start veteran");
        fill();
        const bench::Drawing drawing;
        bench::runFrame();
        Vey_FunctionManager::getInstance()->goFunction(function);
        return bench::runFrame();
    };
}

const bench::Ratio opening("Opening the list of 2,000 monsters / of 50", openingList(2'000), openingList(50),
                           3);
const bench::Ratio besideBag("Opening the list of 500 monsters / the bag with 500 items", openingList(500),
                             openingBag(500), 3);
const bench::FirstRatio firstBesideBag(
    "A process's first opening: the list of 500 monsters / the bag of 500 items",
    firstOpening(FunctionType::monsterList, [] { takeIn(listOf(500)); }),
    firstOpening(FunctionType::bag, [] { fillBag(500); }), 3);
const bench::Ratio intake("Taking in 10,000 monsters / 1,000", takingIn(10'000), takingIn(1'000), 15);
const bench::Ratio lookUp("Finding a monster among 100,000 / among 1,000", lookingUp(100'000),
                          lookingUp(1'000), 1.5);

}  // namespace
