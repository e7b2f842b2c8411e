/*
 * Opens the shop window in place of the main scene's current one, and picks its first page by the
 * object that sent the click.
 */
#include "Game/shop/Vey_NormalShopInterface.h"

#include "Common/text/Format.h"
#include "Game/monsters/view/growth/Zan_LayerGerUpdate.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/entries/TownEntries.h"
#include "Game/shop/view/Zan_ShopMain.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"

Ref<Zan_LayerWindow> Vey_NormalShopInterface::createEntryDialog() {
    return make<Vey_NodeNormalShopEntry>();
}

Ref<Zan_LayerWindow> Vey_NormalShopInterface::createFunctionDialog() {
    auto window = make<Zan_ShopMain>();
    window->setDataSource(this);
    return window;
}

void Vey_NormalShopInterface::onEntryClicked(Node* sender) {
    completeOpenTutorialStep();
    const Ref<Zan_LayerWindow> window = createFunctionDialog();
    if (!window) {
        const int level = Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(getFunctionType());
        return Zan_Message::showMessage(format("训练师，此功能%d级开放", level));
    }
    // A null sender fails the cast too and leaves the window on its default page. The static_cast
    // relies on createFunctionDialog building a Zan_ShopMain, so a change of window there must be
    // followed here.
    if (dynamic_cast<Zan_LayerGerUpdate*>(sender))
        static_cast<Zan_ShopMain&>(*window).go2Page(Zan_ShopMain::points);
    replaceMainSceneSubLayer(window);
}
