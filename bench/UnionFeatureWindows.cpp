// Opens the windows of the union's technologies, donors, shop, chapters and war.
#include "Game/player/data/Currency.h"
#include "Game/shop/view/union/Vey_UnionShop.h"
#include "Game/union/view/chapter/UnionChapterRewards.h"
#include "Game/union/view/chapter/Zan_LayerUnionChapterMain.h"
#include "Game/union/view/chapter/Zan_LayerUnionChapterResult.h"
#include "Game/union/view/chapter/Zan_LayerUnionDundeonBoss.h"
#include "Game/union/view/donation/Vey_LayerUnionTechnologyDonate.h"
#include "Game/union/view/technology/UnionTechnologyNotice.h"
#include "Game/union/view/technology/Zan_LayerMainUnionTechnology.h"
#include "Game/union/view/technology/Zan_LayerUnionTechnologyResource.h"
#include "Game/union/view/war/Zan_LayerUnionWar.h"
#include "Game/union/view/war/Zan_LayerUnionWarHelp.h"
#include "Game/union/view/war/Zan_LayerUnionWarMain.h"
#include "Game/union/view/war/Zan_LayerUnionWarReport.h"
#include "Game/union/view/war/Zan_LayerUnionWarSelectMember.h"
#include "bench/WindowOpeners.h"

namespace bench {

namespace {

// Being a constant at namespace scope, it can be used in the resource window's lambda without a
// capture. Its 200,000 is the same number as the last argument there, so change the two together.
constexpr TecMaterial coins{CurrencyItem::coins, 200'000, TecMaterial::item};

}  // namespace

// Each opener makes its window with fixed arguments when it is called, so the list itself can be
// built before a game is ready. The upgrade and unlock windows come from their own create
// functions, all the others from make. The fight detail and the war report are given empty record
// lists, and the chapter result default rewards, so these three open without the rows that a real
// war or chapter would bring.
std::vector<WindowOpener> unionFeatureWindows() {
    // A braced list copies its elements into the vector, so whatever a lambda captures must be
    // copyable. The name in front is what the bench prints for a slow opening, or for an opener
    // that read no layout, so it should lead a reader straight to the window.
    return {
        {"Zan_LayerMainUnionTechnology", [] { mainSceneShows(make<Zan_LayerMainUnionTechnology>()); }},
        {"Zan_LayerUnionTechnologyResource",
         [] { over(make<Zan_LayerUnionTechnologyResource>(coins, 101000, 50'000, 10'000, 200'000)); }},
        {"Zan_LayerUnionTechnologyUpLevel",
         [] { onScene(Zan_LayerUnionTechnologyUpLevel::create(101001, 1)); }},
        {"Zan_LayerUnionTechnologyUnlock", [] { onScene(Zan_LayerUnionTechnologyUnlock::create(3)); }},
        {"Vey_LayerUnionTechnologyDonate", [] { mainSceneShows(make<Vey_LayerUnionTechnologyDonate>()); }},
        {"Vey_UnionShop", [] { mainSceneShows(make<Vey_UnionShop>()); }},
        {"Zan_LayerUnionChapterMain", [] { mainSceneShows(make<Zan_LayerUnionChapterMain>()); }},
        {"Zan_LayerUnionDundeonBoss", [] { over(make<Zan_LayerUnionDundeonBoss>(1)); }},
        {"Zan_LayerUnionChapterReward", [] { over(make<Zan_LayerUnionChapterReward>()); }},
        {"Vey_LayerUnionChapterDamageRank", [] { over(make<Vey_LayerUnionChapterDamageRank>()); }},
        {"Zan_LayerUnionChapterResult",
         [] { onScene(make<Zan_LayerUnionChapterResult>(true, RewardValues{}, 2)); }},
        {"Zan_LayerUnionWar", [] { mainSceneShows(make<Zan_LayerUnionWar>(false)); }},
        {"Zan_LayerUnionWarSelectMember", [] { over(make<Zan_LayerUnionWarSelectMember>()); }},
        {"Zan_LayerUnionWarMain", [] { mainSceneShows(make<Zan_LayerUnionWarMain>()); }},
        {"Zan_LayerUnionFightDetail",
         [] { over(make<Zan_LayerUnionFightDetail>(std::vector<Zan_UnionFighteRecord>{}, "")); }},
        {"Zan_LayerUnionWarReport",
         [] { over(make<Zan_LayerUnionWarReport>(std::vector<Zan_UnionFighteRecord>{})); }},
        {"Zan_LayerUnionWarDetail", [] { over(make<Zan_LayerUnionWarDetail>()); }},
    };
}

}  // namespace bench
