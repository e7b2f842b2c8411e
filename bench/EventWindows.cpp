// Opens the windows of the activities, the tasks and the daily rewards.
#include "Game/events/Vey_FoundationInterface.h"
#include "Game/events/Zan_FireCrackerManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/activities/Zan_LayerEventDetail.h"
#include "Game/events/view/activities/Zan_layerEventMuiltSelect.h"
#include "Game/events/view/allEvents/Zan_LayerAllEvent.h"
#include "Game/events/view/daily/Zan_LayerEventChangeCoin.h"
#include "Game/events/view/daily/Zan_LayerEventRecoveryEnergy.h"
#include "Game/events/view/emperor/Zan_LayerEventEmperor.h"
#include "Game/events/view/fireCracker/Vey_LayerTemplePrayMain.h"
#include "Game/events/view/fireCracker/Zan_LayerBlessTenTimes.h"
#include "Game/events/view/fireCracker/Zan_LayerFireCrackerRewardPreview.h"
#include "Game/events/view/fireCracker/Zan_MainLayerFireCracker.h"
#include "Game/events/view/giftMoney/Zan_MainLayerGiftMoney.h"
#include "Game/events/view/hub/Vey_ActivatyMainLayer.h"
#include "Game/events/view/rewards/RewardWindows.h"
#include "Game/events/view/signIn/Vey_DailyRewardMainLayer.h"
#include "Game/events/view/tasks/Vey_LayerAchievementItem.h"
#include "Game/events/view/tasks/Vey_LayerAchievementWnd.h"
#include "Game/events/view/tasks/Vey_LayerTaskMain.h"
#include "Game/events/view/treasure/Vey_LayerTurnTable.h"
#include "Game/events/view/treasure/Zan_LayerEventKingTreasure.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "bench/WindowOpeners.h"

namespace bench {
namespace {

/// The first activity of the list, with or without its details.
uint16_t firstActivity() {
    // The list is read anew at every call, and the rows below call this function inside their own
    // functions, so the activity is picked when a window opens and not when the table is built.
    const auto& activities = Zan_MoneyEevntManager::getInstance()->getEventList();
    // An empty list has no front to read, so it answers 0 and the windows that take an activity
    // number are then made with 0. With activities 7 and 9 in the list, the answer is 7.
    return activities.empty() ? 0 : activities.front().activityID;
}

}  // namespace

// Nothing is built here: each row pairs a name with a function that captures nothing, so windows
// are made, and managers asked, when a row is opened. The row also picks the route to the screen.
// mainSceneShows makes the window the main scene's sub layer, over pushes it above the main scene
// and skips an empty reference, and onScene adds a node straight to the running scene. A new row
// must take the route that its window is built for.
std::vector<WindowOpener> eventWindows() {
    // The order of the rows is kept when everyWindow appends this list to the others. Two rows ask
    // a feature's entrance for its dialog, so the feature chooses what its window is made from;
    // the others create their window directly, with fixed arguments or the first activity's
    // number.
    return {
        {"Zan_LayerAllEvent", [] { mainSceneShows(make<Zan_LayerAllEvent>(coinCatSubLayer)); }},
        {"Vey_ActivatyMainLayer",
         [] { mainSceneShows(make<Vey_ActivatyMainLayer>(FunctionType::coinExchange)); }},
        {"Zan_LayerEventDetail", [] { over(make<Zan_LayerEventDetail>(firstActivity())); }},
        {"Zan_layerEventMuiltSelect", [] { onScene(make<Zan_layerEventMuiltSelect>(firstActivity(), 0)); }},
        {"Zan_LayerEventChangeCoin", [] { over(make<Zan_LayerEventChangeCoin>()); }},
        {"Zan_LayerEventRecoveryEnergy", [] { over(make<Zan_LayerEventRecoveryEnergy>()); }},
        {"Zan_LayerEventEmperor",
         [] { mainSceneShows(Zan_LayerEventEmperor::create(Zan_LayerEventEmperor::Frame::window)); }},
        {"Vey_LayerTaskMain", [] { mainSceneShows(make<Vey_LayerTaskMain>()); }},
        {"Vey_LayerAchievementWnd", [] { mainSceneShows(make<Vey_LayerAchievementWnd>()); }},
        {"Vey_AchievementComplate", [] { onScene(Vey_AchievementComplate::create({30101})); }},
        {"Vey_DailyRewardMainLayer", [] { mainSceneShows(make<Vey_DailyRewardMainLayer>()); }},
        {"Zan_LayerDailyReward", [] { mainSceneShows(make<Zan_LayerDailyReward>()); }},
        {"Zan_LayerLevelReward", [] { mainSceneShows(make<Zan_LayerLevelReward>()); }},
        {"Zan_LayerTitleReward", [] { mainSceneShows(make<Zan_LayerTitleReward>()); }},
        {"Vey_LayerFoundation",
         [] { over(findEntrance<Vey_FoundationInterface>()->createFunctionDialog()); }},
        {"Zan_MainLayerGiftMoney", [] { over(make<Zan_MainLayerGiftMoney>()); }},
        {"Zan_LayerEventKingTreasure", [] { over(make<Zan_LayerEventKingTreasure>()); }},
        {"Zan_LayerKingHouseRankList", [] { over(Zan_LayerKingHouseRankList::create()); }},
        {"Vey_LayerTurnTable", [] { over(Vey_LayerTurnTable::create()); }},
        {"Zan_MainLayerFireCracker", [] { over(make<Zan_MainLayerFireCracker>()); }},
        {"Vey_LayerTemplePrayMain",
         [] { over(findEntrance<Zan_FireCrackerManager>()->createFunctionDialog()); }},
        {"Zan_LayerFireCrackerRewardPreview", [] { over(make<Zan_LayerFireCrackerRewardPreview>()); }},
        {"Zan_LayerBlessTenTimes",
         [] {
             // The window is held in a variable because it must be given its rewards between its
             // creation and its showing.
             const auto bless = make<Zan_LayerBlessTenTimes>();
             // The round brackets ask for ten copies of one reward, each of 100 coins, with the
             // reward's other members left at their defaults.
             bless->setRewardContainer(std::vector<Zan_RewardData>(10, Zan_RewardData{.coin = 100}));
             over(bless);
         }},
    };
}

}  // namespace bench
