// Opens the windows of the homeland.
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/view/book/Vey_LayerHomeLandBook.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandChooseSeed.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandRecord.h"
#include "Game/homeland/view/field/Vey_LayerHomelandPetList.h"
#include "Game/homeland/view/field/Vey_LayerMachineInformation.h"
#include "Game/homeland/view/hub/HomeBuildingEntry.h"
#include "Game/homeland/view/hub/Vey_LayerHomeMainStruct.h"
#include "Game/homeland/view/moteng/Vey_LayerHomeMoTengMain.h"
#include "Game/homeland/view/moteng/Vey_LayerHomeMotengProduce.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTaskDetail.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTastMain.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "bench/WindowOpeners.h"

namespace bench {
namespace {

// The entrance is looked up at each call, so an opener works on the homeland of the game that is
// running when it is opened.
Vey_HomeLandInterface& homeland() {
    return *findEntrance<Vey_HomeLandInterface>();
}

// This replaces the main scene's whole layer, where the shared mainSceneShows replaces a sub
// layer. The homeland's full pages go this way, and its dialogs and results go through over or
// onScene.
void page(const Ref<Zan_LayerWindow>& window) {
    NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(window);
}

}  // namespace

// The table holds functions and no windows, so the homestead, its logs and its tasks are read at
// the moment of opening. The seed, unlocking and machine dialogs are asked for fixed machine
// numbers, 4, 5 and 2, while the pet list is given an empty list of pets and so does not depend on
// which pets the player owns.
std::vector<WindowOpener> homelandWindows() {
    return {
        {"Vey_LayerHomeMainStruct", [] { page(make<Vey_LayerHomeMainStruct>(0)); }},
        {"Vey_LayerHomeLandMain", [] { page(homeland().createHomeStead(homeland().getSelfHomeStead())); }},
        {"Vey_LayerHomeLandChooseSeed", [] { over(homeland().createChooseSeedDialog(4)); }},
        {"Vey_LayerUnLockMachineRemind", [] { over(homeland().createUnlockMachineRemindDialog(5)); }},
        {"Vey_LayerMachineInformation",
         [] { over(homeland().createMachineInfoByNumber(homeland().getSelfHomeStead(), 2)); }},
        {"Vey_LayerHomeLandRecord", [] { over(homeland().craeteRecordLogDialog(homeland().getLogs())); }},
        {"Vey_LayerHomelandPetList",
         [] { over(make<Vey_LayerHomelandPetList>(std::vector<uint64_t>{}, 0)); }},
        {"Vey_LayerMatingRemind", [] { over(homeland().createMattingRemindDialog()); }},
        {"Vey_LayerHomeLandRule", [] { over(make<Vey_LayerHomeLandRule>()); }},
        {"Vey_LayerHomeLandBook", [] { page(make<Vey_LayerHomeLandBook>()); }},
        {"Vey_LayerHomeMoTengMain", [] { page(make<Vey_LayerHomeMoTengMain>()); }},
        {"Vey_NodeHomeMotengDetail", [] { onScene(make<Vey_NodeHomeMotengDetail>(3)); }},
        {"Vey_LayerHomeMotengProduce", [] { onScene(make<Vey_LayerHomeMotengProduce>(0)); }},
        {"Vey_LayerHomeMotengResult",
         [] { onScene(make<Vey_LayerHomeMotengResult>(1, true, RewardValues{})); }},
        {"Vey_LayerHomeTastMain", [] { page(make<Vey_LayerHomeTastMain>()); }},
        {"Vey_LayerHomeTask", [] { over(make<Vey_LayerHomeTask>(Vey_LayerHomeTask::Mode::own)); }},
        {"Vey_LayerHomeTaskDetail",
         [] {
             // The tasks are fetched once and the name is used for both the check and the reading,
             // so the two look at the same list.
             const auto& tasks = Vey_HomeLandManager::getInstance()->getMergedTasks();
             // With no tasks there is no first element to read, and the window is made with
             // template 0. Otherwise it shows the first task of the merged list.
             over(make<Vey_LayerHomeTaskDetail>(tasks.empty() ? 0 : tasks.front()->taskTemplateID));
         }},
    };
}

}  // namespace bench
