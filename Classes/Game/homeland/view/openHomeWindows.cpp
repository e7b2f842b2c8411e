#include "Game/homeland/view/openHomeWindows.h"

#include "Game/homeland/data/openHomeHub.h"
#include "Game/homeland/view/hub/Vey_LayerHomeMainStruct.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/notYetAvailable.h"

namespace {

void showPage(const Ref<Zan_LayerWindow>& page) {
    NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(page);
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
}

}  // namespace

void openHomeHub(uint32_t roleID) {
    showPage(make<Vey_LayerHomeMainStruct>(roleID));
}

void openTaskHall() {
    notYetAvailable("Vey_LayerHomeTastMain");
}

void openMoteng() {
    notYetAvailable("Vey_LayerHomeMoTengMain");
}

void openLevelUpBook() {
    notYetAvailable("Vey_LayerHomeLandBook");
}
