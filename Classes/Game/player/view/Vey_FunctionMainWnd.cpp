/*
 * Both methods look the header up anew in the running main scene; without one, setting does
 * nothing and asking answers true.
 */
#include "Game/player/view/Vey_FunctionMainWnd.h"

#include "Game/ui/view/MainSceneLayer.h"

namespace {

Node* roleHeader() {
    const MainSceneLayer* main = MainSceneLayer::running();
    return main ? main->getLayerRoleInfoHeader() : nullptr;
}

}  // namespace

void Vey_FunctionMainWnd::setRoleInfoPanelVisable(bool visible) {
    if (Node* header = roleHeader()) header->setVisible(visible);
}

bool Vey_FunctionMainWnd::getRoleInfoPanelVisable() {
    const Node* header = roleHeader();
    return !header || header->isVisible();
}
