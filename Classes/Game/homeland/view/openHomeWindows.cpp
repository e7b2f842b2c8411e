/*
 * Makes the homeland windows and puts them in the main scene's place for a page, so that callers
 * need not know the window classes.
 */
#include "Game/homeland/view/openHomeWindows.h"

#include "Game/homeland/data/openHomeHub.h"
#include "Game/homeland/view/book/Vey_LayerHomeLandBook.h"
#include "Game/homeland/view/hub/Vey_LayerHomeMainStruct.h"
#include "Game/homeland/view/moteng/Vey_LayerHomeMoTengMain.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTastMain.h"
#include "Game/player/CCFunctionInterface.h"

namespace {

// The swap comes first, so that the old page no longer holds its resources when the unused ones
// are removed.
void showPage(const Ref<Zan_LayerWindow>& page) {
    NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(page);
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
}

}  // namespace

void openHomeHub(uint32_t roleID) {
    showPage(make<Vey_LayerHomeMainStruct>(roleID));
}

void openTaskHall() {
    showPage(make<Vey_LayerHomeTastMain>());
}

void openMoteng() {
    showPage(make<Vey_LayerHomeMoTengMain>());
}

void openLevelUpBook() {
    showPage(make<Vey_LayerHomeLandBook>());
}
