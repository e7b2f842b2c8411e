// Opens the windows of the raids' way in: the airport, the sign-ups, the ready dialogs, the cartoons and
// the team chats; the Dragon and Twins maps, fights, rankings, boxes and reports; and the Karos and Galactica
// maps, the Karos rob window and the camp raids' player report.
#include "Game/raids/data/RaidRecords.h"
#include "Game/raids/data/TwinsMessages.h"
#include "Game/raids/view/airport/Vey_FlyMain.h"
#include "Game/raids/view/cartoons/RaidCartoons.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/dragon/DragonWindows.h"
#include "Game/raids/view/dragon/Vey_LayerDragonMain.h"
#include "Game/raids/view/dragon/Vey_LayerDragonResult.h"
#include "Game/raids/view/galactica/Vey_LayerGalacticaMain.h"
#include "Game/raids/view/karos/Vey_LayerKarosMain.h"
#include "Game/raids/view/karos/Vey_LayerKarosPlayerReport.h"
#include "Game/raids/view/karos/Vey_LayerKarosRab.h"
#include "Game/raids/view/ready/RaidReadyDialog.h"
#include "Game/raids/view/sign/BossRaidSignWindow.h"
#include "Game/raids/view/sign/CampRaidSignWindow.h"
#include "Game/raids/view/twins/TwinsWindows.h"
#include "Game/raids/view/twins/Vey_LayerTwinsMain.h"
#include "bench/WindowOpeners.h"

namespace bench {

// Nothing is made until an opener is called. Functions that need no arguments, such as
// showDragonMap and openTwinsEnd, stand in the list by name; one that takes an argument, such as
// openDragonFight, is wrapped in a lambda that fixes it.
std::vector<WindowOpener> raidWindows() {
    // The helper decides where a window lands: the sign-ups, chats and maps take the main scene's
    // feature place, while the ready dialogs, most cartoons and the Dragon result go straight onto
    // the scene.
    return {
        {"Vey_FlyMain", [] { mainSceneShows(make<Vey_FlyMain>()); }},
        {"Vey_LayerDragonSign", [] { mainSceneShows(make<Vey_LayerDragonSign>()); }},
        {"Vey_LayerTwinsSign", [] { mainSceneShows(make<Vey_LayerTwinsSign>()); }},
        {"Vey_LayerKarosSign", [] { mainSceneShows(make<Vey_LayerKarosSign>()); }},
        {"Vey_LayerGalacticaSign", [] { mainSceneShows(make<Vey_LayerGalacticaSign>()); }},
        {"Vey_ReadyDragonLayer", [] { onScene(make<Vey_ReadyDragonLayer>()); }},
        {"Vey_ReadyTwinsLayer", [] { onScene(make<Vey_ReadyTwinsLayer>()); }},
        {"Vey_ReadyKarosAndGalaticaLayer",
         [] { onScene(make<Vey_ReadyKarosAndGalaticaLayer>(RaidKind::karos)); }},
        {"Vey_LayerDragonOpen", [] { onScene(make<Vey_LayerDragonOpen>()); }},
        {"Vey_LayerKarosOpen", [] { onScene(make<Vey_LayerKarosOpen>()); }},
        {"Vey_LayerGalacticaOpen", [] { onScene(make<Vey_LayerGalacticaOpen>()); }},
        {"Vey_LayerTwinsOpen", [] { onScene(make<Vey_LayerTwinsOpen>()); }},
        {"Vey_LayerDragonTimeOut", [] { mainSceneShows(make<Vey_LayerDragonTimeOut>()); }},
        {"Vey_LayerDragonChat", [] { mainSceneShows(make<Vey_LayerDragonChat>()); }},
        {"Vey_LayerTwinsChat", [] { mainSceneShows(make<Vey_LayerTwinsChat>()); }},
        {"Vey_LayerKarosChat", [] { mainSceneShows(make<Vey_LayerKarosChat>(CampChatPage::chat)); }},
        {"Vey_LayerGalaticaChat", [] { mainSceneShows(make<Vey_LayerGalaticaChat>(CampChatPage::report)); }},
        {"Vey_LayerDragonMain", showDragonMap},
        {"Vey_LayerDragonFight", [] { openDragonFight(1); }},
        {"Vey_LayerDragonReward", [] { openDragonReward(DragonRewardMode::fromSignUp); }},
        {"Vey_LayerDragonDamage",
         [] {
             // The damage window opens from a map, so the opener first puts a map of its own on
             // screen. It can't count on the one from the Vey_LayerDragonMain entry, because the
             // bench goes back to the home page between openers.
             auto map = make<Vey_LayerDragonMain>();
             mainSceneShows(map);
             openDragonDamage(*map);
         }},
        {"Vey_LayerDragonPlayerReport",
         [] {
             auto map = make<Vey_LayerDragonMain>();
             mainSceneShows(map);
             // The empty braces stand for the report's data, so the window is opened without any
             // content from a fight.
             openDragonPlayerReport(*map, {});
         }},
        {"Vey_LayerDragonResult", [] { onScene(make<Vey_LayerDragonResult>(true, RewardValues{})); }},
        {"Vey_LayerTwinsMain", showTwinsMap},
        {"Vey_LayerTwinsFight", [] { openTwinsFight(1); }},
        {"Vey_LayerTwinsDamage",
         [] {
             // As for the Dragon damage, the map comes first and is passed by reference; the local
             // handle keeps it at hand for the second call.
             auto map = make<Vey_LayerTwinsMain>();
             mainSceneShows(map);
             openTwinsDamage(*map, {});
         }},
        {"Vey_LayerTwinsReward", openTwinsEnd},
        {"Vey_LayerGalacticaMain", [] { mainSceneShows(make<Vey_LayerGalacticaMain>()); }},
        {"Vey_LayerKarosMain", [] { mainSceneShows(make<Vey_LayerKarosMain>()); }},
        {"Vey_LayerKarosRab",
         [] {
             auto rob = make<Vey_LayerKarosRab>();
             mainSceneShows(rob);
             // The mine is chosen once the window is already showing, so the work of setMine falls
             // within this opening as well.
             rob->setMine(1);
         }},
        {"Vey_LayerKarosPlayerReport",
         [] {
             auto report = make<Vey_LayerKarosPlayerReport>(CampRaid::karos);
             // Here the order is the other way round: the report gets its data before it goes on
             // the scene, with one entry in each of its two lists so that neither is empty.
             report->setGerArrayAddReport({{1001, 100, 60, 0}}, {{true, 1, "甲", "乙"}});
             onScene(report);
         }},
    };
}

}  // namespace bench
