#include "Common/net/SocketClient.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/bag/Vey_LayerMixPackage.h"
#include "Game/player/CCFunctionInterface.h"
#include "bench/Bench.h"
#include "bench/Playing.h"
#include "engine/scene/Director.h"

namespace {

/// Half of them for the first tab, which is the one that is sorted, and half equipment.
void fillBag(size_t count) {
    constexpr uint16_t tids[] = {22001, 10101, 20011, 10401, 20001, 10503, 22003, 10302, 20012, 10601};
    ItemBagPage page{1, 1, std::vector<BagItemRecord>(count)};
    for (uint64_t index = 0; ItemData & item : page.items) {
        item = {100'000 + index, tids[index % std::size(tids)], 1, 0, 1};
        ++index;
    }
    SocketClient::deliver({ItemBagPage::id, sandbox::encode(page)});
}

/// From the window's creation to its first redraw.
bench::Work openingWith(size_t count) {
    return [count](benchmark::State& state) {
        bench::Playing game;
        game.step("start veteran");
        fillBag(count);
        for (auto _ : state) {
            NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerMixPackage>());
            game.step("wait 0.02");
        }
    };
}

const bench::Ratio opening("Opening the bag with 5,000 items / with 50", openingWith(5'000), openingWith(50),
                           3);

}  // namespace
